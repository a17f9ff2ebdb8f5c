// The process around the host: its environment and its libraries.
#pragma once

#include "KOVStatus.h"

/// The value of an environment variable, or null when it is unset.
const char* KOVGetEnv(const char* name);

/// Whether development diagnostics are wanted: whether KOV_DEVELOPMENT_STAGE was set when this was
/// first asked. It holds for the life of the process.
bool KOVDevelopmentStage();

/// Loads lib<name>.so from the folder of the host, for good. Logs why when it cannot.
HRESULT KOVLoadLibrary(const char* name);

/// A function with C linkage of a library, which is loaded if need be. Null when either is missing.
void* KOVGetFunctionAddress(const char* library, const char* function);
