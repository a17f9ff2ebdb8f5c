// Metaclasses, and the dictionary that says which class answers which interface on which type.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOVBaseUnknown;

/// The 128-bit identity of an interface.
struct IID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  /// Reads the form "BE9748DD-DD38-43A5-94CD-7FE52C2CD33D".
  static constexpr IID Parse(std::string_view text) {
    IID id;
    for (char digit : text) {
      if (digit == '-') continue;
      id.high = id.high << 4U | id.low >> 60U;
      id.low = id.low << 4U | static_cast<unsigned>(digit <= '9' ? digit - '0' : digit - 'A' + 10);
    }
    return id;
  }

  friend constexpr bool operator==(const IID&, const IID&) = default;
};

/// What a metaclass describes. The three kinds of extension behave alike in this host.
enum class ENUMTypeOfClass {
  Component = 1,
  DataExtension = 2,
  CodeExtension = 3,
  CachedExtension = 4,
  Interface = 8,
  LateType = 9,
};

/// The run-time description of a class, an interface or a late type. There is one per name in the
/// process, and it is never freed.
class KOVMetaClass {
 public:
  /// One way to answer an interface.
  struct Registration {
    /// Gives the answer bound to `object`, made if need be, with a reference for the caller.
    /// Null says that the type does not answer, whatever its bases do.
    KOVBaseUnknown* (*create)(KOVBaseUnknown* object) = nullptr;
    /// What the object files that answer under.
    const void* key = nullptr;
    const KOVMetaClass* implementation = nullptr;
    /// Where set, only the objects that pass it answer.
    bool (*condition)(const KOVBaseUnknown& object) = nullptr;
  };

  /// Makes the metaclass of a class or interface; KOV_CLASS and KOV_INTERFACE call it. An interface
  /// that states no identity gets one derived from its name.
  static const KOVMetaClass& Define(const char* name, ENUMTypeOfClass kind,
                                    const KOVMetaClass* base, const char* file,
                                    std::initializer_list<const char*> lateTypes = {},
                                    const IID& identity = {});

  /// The late type of that name. Naming one is enough to make it, so that neither the order of
  /// static initialisation nor that of loading matters.
  static const KOVMetaClass& LateType(std::string_view name);

  static const KOVMetaClass* Find(std::string_view name);
  static const KOVMetaClass* Find(const IID& identity);

  /// Differs after each definition, registration and new base of any type. While it stays the
  /// same, each type answers each interface as it did.
  static std::uint64_t Changes();

  const char* Name() const { return name_.c_str(); }
  const IID& Identity() const { return identity_; }
  ENUMTypeOfClass Kind() const { return kind_; }
  const KOVMetaClass* Base() const { return base_; }
  /// The top folder of the file that defines the class.
  std::string_view Framework() const;
  /// The late types that an extension class extends, its primary one first.
  const std::vector<const KOVMetaClass*>& ExtendedTypes() const { return extended_; }

  /// True for this metaclass, its bases, and the late types that any of them extends.
  bool IsAKindOf(const KOVMetaClass& other) const;
  bool IsAKindOf(std::string_view name) const;

  /// Makes a late type inherit all that `base` answers.
  void Inherit(const KOVMetaClass& base) const;

  /// How objects of this type answer `interface`, or null. The most derived type wins; on one type,
  /// a registration of the interface itself wins over that of an interface derived from it.
  const Registration* Resolve(const KOVMetaClass& interface) const {
    if (interface.index_ < resolved_.size() && resolved_[interface.index_] != nullptr) {
      const Registration* known = resolved_[interface.index_];
      return known->create != nullptr ? known : nullptr;
    }
    return ResolveAndRemember(interface);
  }

  /// Sets, or with no value withdraws, this type's own registration; answers the one it replaces.
  std::optional<Registration> Register(const KOVMetaClass& interface,
                                       const std::optional<Registration>& registration) const;

  /// The interfaces registered on this type and on its bases.
  std::vector<const KOVMetaClass*> ListInterfaces() const;

 private:
  struct Row {
    const KOVMetaClass* interface;
    Registration registration;
  };

  KOVMetaClass(std::string_view name, std::size_t index) : name_(name), index_(index) {}
  static KOVMetaClass& Named(std::string_view name);
  static void ForgetResolutions();
  const Registration* ResolveAndRemember(const KOVMetaClass& interface) const;
  const Registration* Search(const KOVMetaClass& interface) const;
  bool DerivesFrom(const KOVMetaClass& other) const;

  std::string name_;
  std::size_t index_;
  std::string file_;
  IID identity_;
  ENUMTypeOfClass kind_ = ENUMTypeOfClass::LateType;
  std::vector<const KOVMetaClass*> extended_;
  mutable const KOVMetaClass* base_ = nullptr;
  mutable std::vector<Row> rows_;
  mutable std::vector<const Registration*> resolved_;  // by the index of the interface
};
