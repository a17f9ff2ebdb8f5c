/*
 * Tracks living objects so that a name can be found by type, hands out the one session, and writes
 * files. An object registers itself on construction and leaves on destruction. Files are written
 * to a draft that replaces the target only once complete, so a failed write leaves the old
 * contents in place.
 */
#include "KOVSaveAs.h"

#include <unistd.h>

#include <cstdio>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as the system follows

std::vector<const KOVObject*>& LivingObjects() {
  static std::vector<const KOVObject*> objects;
  return objects;
}

// The file is closed after a short write too, and a failed close counts as failure because
// buffered bytes may be written only then.
bool Fill(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

KOVObject::KOVObject(KOVUnicodeString name, KOVString typeName)
    : name_(std::move(name)), typeName_(std::move(typeName)) {
  LivingObjects().push_back(this);
}

KOVObject::~KOVObject() { std::erase(LivingObjects(), this); }

std::optional<KOVUnicodeString> KOVObject::FindName(std::string_view typeName) {
  std::optional<KOVUnicodeString> name;
  // Runs to the end on purpose: the most recently constructed match wins.
  for (const KOVObject* object : LivingObjects()) {
    if (object->typeName_ == typeName) name = object->name_;
  }
  return name;
}

KOVSession* KOVSession::GetPtrSession() {
  static auto* const session = new KOVSession;
  return session;
}

HRESULT KOVWriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  // Through links, which stay links, also to a file that is yet to be made.
  fs::path through = path;
  for (int hops = 0; fs::is_symlink(fs::symlink_status(through, error)); ++hops) {
    std::error_code unreadable;
    const fs::path next = fs::read_symlink(through, unreadable);
    // Forty links are followed; a forty-first, as in a cycle, fails.
    if (unreadable || hops == kMostLinks) return E_FAIL;
    through = through.parent_path() / next;  // which an absolute link replaces whole
  }
  error.clear();  // a missing file is no error here
  const fs::path target = fs::weakly_canonical(through, error);
  if (error || !target.has_filename()) return E_FAIL;
  const fs::file_status old = fs::status(target, error);
  if (fs::exists(old) && (!fs::is_regular_file(old) || access(target.c_str(), W_OK) != 0))
    return E_FAIL;

  // Placed beside the target because rename cannot cross file systems.
  const fs::path draft = target.parent_path() / (".draft" + std::to_string(std::random_device{}()));
  std::FILE* file = std::fopen(draft.c_str(), "wbx");
  if (file == nullptr) return E_FAIL;
  if (fs::exists(old)) fs::permissions(draft, old.permissions(), error);
  if (Fill(file, bytes) && std::rename(draft.c_str(), target.c_str()) == 0) return S_OK;
  fs::remove(draft, error);
  return E_FAIL;
}
