// Status codes. A negative code is a failure; S_FALSE is a success with nothing done.
#pragma once

#include <cstdint>

// The project's short helpers and constants, such as `Present` and `kFullTurn`, live in the
// namespace KOV so that they take none of a client's names. The project's own builds define
// KOV_OWN_BUILD, and see them unqualified.
namespace KOV {}
#ifdef KOV_OWN_BUILD
using namespace KOV;
#endif

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
constexpr auto E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

/// These two only test. `Succeeded` of KOVChecks.h also logs the failure.
constexpr bool SUCCEEDED(HRESULT status) { return status >= 0; }
constexpr bool FAILED(HRESULT status) { return status < 0; }
