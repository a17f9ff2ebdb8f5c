#include "KOVTrace.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "KOVEnvironment.h"

namespace {

int openScopes = 0;

std::vector<KOVTrace*>& Channels() {
  static auto* channels = new std::vector<KOVTrace*>;
  return *channels;
}

bool IsAskedFor(const std::string& channel) {
  const char* names = KOVGetEnv("KOV_TRACES");
  if (names == nullptr) return false;
  const std::string list = std::string(",") + names + ",";
  return list.find(",all,") != std::string::npos ||
         list.find("," + channel + ",") != std::string::npos;
}

template <class T>
std::string Printed(const std::string& conversion, T value) {
  std::string text(std::max(std::snprintf(nullptr, 0, conversion.c_str(), value), 0), '\0');
  std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
  return text;
}

// `flags` is a conversion without its letter, such as "%#" or "%.32". The letter is followed only
// where it suits the value.
std::string Convert(const std::string& flags, char letter, const KOVFormatArg& argument) {
  auto isOneOf = [&](std::string_view letters) { return letters.find(letter) != letters.npos; };
  if (const auto* text = std::get_if<std::string>(&argument.Value())) {
    return letter == 's' ? Printed(flags + 's', text->c_str()) : *text;
  }
  if (const auto* real = std::get_if<double>(&argument.Value())) {
    return Printed(isOneOf("efg") ? flags + letter : "%g", *real);
  }
  const long long number = std::get<long long>(argument.Value());
  if (letter == 'p') return Printed("%#llx", number);
  return Printed(isOneOf("diuxX") ? flags + "ll" + letter : "%lld", number);
}

}  // namespace

std::string KOVFormatText(std::string_view format, std::initializer_list<KOVFormatArg> arguments) {
  std::string text;
  const KOVFormatArg* next = arguments.begin();
  while (true) {
    const std::size_t start = format.find('%');
    const std::size_t letter = format.find_first_not_of("#+-.0123456789", start + 1);
    if (start == format.npos || letter == format.npos) return text.append(format);
    text += format.substr(0, start);
    if (format[letter] == '%') {
      text += '%';
    } else if (next != arguments.end()) {
      text += Convert(std::string(format.substr(start, letter - start)), format[letter], *next++);
    }
    format.remove_prefix(letter + 1);
  }
}

std::string g_KOVDbiTraceIndent() { return std::string(std::size_t{2} * openScopes, ' '); }

KOVTrace::KOVTrace(const char* name, const char* description, int level)
    : name_(name), description_(description), level_(level), active_(IsAskedFor(name)) {
  Channels().push_back(this);
}

KOVTrace::~KOVTrace() { std::erase(Channels(), this); }

KOVTrace* KOVTrace::Find(std::string_view name) {
  auto found = std::ranges::find(Channels(), name, &KOVTrace::Name);
  return found != Channels().end() ? *found : nullptr;
}

void KOVTrace::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void KOVDbiTraAutoInOutAndIndent::Enter(const char* name, const std::string& details) {
  line_ = std::string(name) + ' ' + details + (details.ends_with('\n') ? "" : "\n");
  KOVTrace::Write(g_KOVDbiTraceIndent() + "> " + line_);
  ++openScopes;
}

void KOVDbiTraAutoInOutAndIndent::Leave() const {
  --openScopes;
  KOVTrace::Write(g_KOVDbiTraceIndent() + "< " + line_);
}
