// Text. Names and messages are UTF-8; the client interfaces also speak wide strings.
#pragma once

#include <string>
#include <string_view>

using KOVUnicodeString = std::string;
using KOVString = std::string;

/// A malformed sequence or an impossible character becomes U+FFFD.
std::wstring KOVToWide(std::string_view text);
/// Null reads as the empty text.
KOVUnicodeString KOVFromWide(const wchar_t* text);

/// A copy for a caller, who frees it with `delete[]`.
wchar_t* KOVNewWideString(std::string_view text);

/// The text without its leading and trailing blanks.
std::string_view KOVStrip(std::string_view text);
