/*
 * Loads libraries from the folder of the host's own binary and reads the environment.
 */
#include "KOVEnvironment.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "KOVChecks.h"

namespace {

std::string HostFolder() {
  Dl_info host{};
  if (dladdr(reinterpret_cast<void*>(&HostFolder), &host) == 0) return {};
  const std::string path = host.dli_fname;
  // Keeps the final slash: "/opt/app/libx.so" gives "/opt/app/". Without a slash, rfind gives
  // npos, adding 1 wraps to 0, and the folder is empty.
  return path.substr(0, path.rfind('/') + 1);
}

// Libraries stay loaded, because the dictionary keeps pointers into them.
void* Open(const std::string& name) {
  return dlopen((HostFolder() + "lib" + name + ".so").c_str(), RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

const char* KOVGetEnv(const char* name) { return std::getenv(name); }

bool KOVDevelopmentStage() {
  // Read once, so a later change of the variable has no effect. Even an empty value turns it on.
  static const bool on = KOVGetEnv("KOV_DEVELOPMENT_STAGE") != nullptr;
  return on;
}

HRESULT KOVLoadLibrary(const char* name) {
  if (name == nullptr) return E_INVALIDARG;
  if (Open(name) != nullptr) return S_OK;
  KOVErrorLog::Write(std::string("Cannot load the library ") + name + ": " + dlerror());
  return E_FAIL;
}

void* KOVGetFunctionAddress(const char* library, const char* function) {
  void* opened = Open(library);
  return opened != nullptr ? dlsym(opened, function) : nullptr;
}
