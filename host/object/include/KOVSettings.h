// Named repositories of settings. They last as long as the process and belong to no document.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "KOVEvents.h"

/// Sent with each modification of a repository.
class KOVSettingNotif : public KOVNotification {
  KOV_CLASS(KOVSettingNotif, KOVNotification, Component);

 public:
  explicit KOVSettingNotif(KOVString names) : names_(std::move(names)) {}

  /// The keys that were written, separated by tabs; empty when the repository cannot tell.
  const KOVString& GetAttributeNames() const { return names_; }

 private:
  KOVString names_;
};

class KOVSettingRepository : public KOVBaseUnknown {
  KOV_CLASS(KOVSettingRepository, KOVBaseUnknown, Component);

 public:
  using Value = std::variant<std::vector<int>, KOVUnicodeString>;
  using Settings = std::initializer_list<std::pair<const char*, Value>>;

  /// The repository of that name, empty when first asked for. The host owns it.
  static KOVSettingRepository* GetRepository(std::string_view name);
  static const char* Repository_Modified() { return "Repository_Modified"; }

  /// Reads a setting of exactly `count` numbers. Answers how many it has, and otherwise writes
  /// nothing.
  int ReadAttr(std::string_view key, int* values, int count = 1) const;
  int ReadAttr(std::string_view key, unsigned* values, int count = 1) const;
  std::optional<KOVUnicodeString> ReadText(std::string_view key) const;

  /// Writes the settings, then publishes one modification that names them.
  void Write(Settings settings);
  /// Goes back to the defaults, then publishes one modification that names nothing.
  void Reset();

  /// Declares defaults, as a constant of the file that owns them.
  struct Defaults {
    Defaults(const char* repository, Settings settings);
  };

 private:
  const Value* Find(std::string_view key) const;

  std::map<KOVString, Value, std::less<>> defaults_;
  std::map<KOVString, Value, std::less<>> written_;
};

/// The reading side of a repository, which in this host is the repository itself.
using KOVSysSettingRepository = KOVSettingRepository;
