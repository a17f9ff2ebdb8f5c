#include "KOVSettings.h"

namespace {

template <class Number>
int ReadNumbers(const KOVSettingRepository::Value* value, Number* out, int count) {
  const auto* numbers = std::get_if<std::vector<int>>(value);
  if (numbers == nullptr) return 0;
  if (std::ssize(*numbers) == count) std::ranges::copy(*numbers, out);
  return static_cast<int>(numbers->size());
}

}  // namespace

KOVSettingRepository* KOVSettingRepository::GetRepository(std::string_view name) {
  static auto* repositories = new std::map<KOVString, KOVSettingRepository, std::less<>>;
  auto found = repositories->find(name);
  return found != repositories->end() ? &found->second : &(*repositories)[KOVString(name)];
}

KOVSettingRepository::Defaults::Defaults(const char* repository, Settings settings) {
  GetRepository(repository)->defaults_.insert(settings.begin(), settings.end());
}

const KOVSettingRepository::Value* KOVSettingRepository::Find(std::string_view key) const {
  for (const auto* values : {&written_, &defaults_}) {
    if (auto found = values->find(key); found != values->end()) return &found->second;
  }
  return nullptr;
}

int KOVSettingRepository::ReadAttr(std::string_view key, int* values, int count) const {
  return ReadNumbers(Find(key), values, count);
}

int KOVSettingRepository::ReadAttr(std::string_view key, unsigned* values, int count) const {
  return ReadNumbers(Find(key), values, count);
}

std::optional<KOVUnicodeString> KOVSettingRepository::ReadText(std::string_view key) const {
  const auto* text = std::get_if<KOVUnicodeString>(Find(key));
  return text != nullptr ? std::optional(*text) : std::nullopt;
}

void KOVSettingRepository::Write(Settings settings) {
  KOVString names;
  for (const auto& [key, value] : settings) {
    written_.insert_or_assign(key, value);
    names.append(names.empty() ? "" : "\t").append(key);
  }
  KOVSettingNotif notification(names);
  KOVPublish(this, Repository_Modified(), &notification);
}

void KOVSettingRepository::Reset() {
  written_.clear();
  Write({});
}
