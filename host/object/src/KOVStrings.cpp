#include "KOVStrings.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int EncodedLength(char32_t code) {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7FU >> length);
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6U | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return IsCharacter(code) && EncodedLength(code) == length ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code) {
  const int length = EncodedLength(code);
  const unsigned marker = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(marker | code >> (6 * (length - 1)));
  for (int rest = length - 2; rest >= 0; --rest) {
    text += static_cast<char>(0x80U | (code >> (6 * rest) & 0x3FU));
  }
}

}  // namespace

std::wstring KOVToWide(std::string_view text) {
  std::wstring wide;
  while (!text.empty()) wide += static_cast<wchar_t>(TakeCharacter(text));
  return wide;
}

KOVUnicodeString KOVFromWide(const wchar_t* text) {
  KOVUnicodeString narrow;
  for (; text != nullptr && *text != 0; ++text) {
    const auto code = static_cast<char32_t>(*text);
    AppendCharacter(narrow, IsCharacter(code) ? code : kReplacement);
  }
  return narrow;
}

wchar_t* KOVNewWideString(std::string_view text) {
  const std::wstring wide = KOVToWide(text);
  auto* copy = new wchar_t[wide.size() + 1];
  std::copy_n(wide.c_str(), wide.size() + 1, copy);
  return copy;
}

std::string_view KOVStrip(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
