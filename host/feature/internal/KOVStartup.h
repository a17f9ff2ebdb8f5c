// Startups: the types of features and containers, declared as data.
#pragma once

#include <initializer_list>
#include <variant>

#include "KOVAttributes.h"

/// The two roots of all startups.
constexpr const char* kFeatureType = "KOVSpec";
constexpr const char* kContainerType = "KOVContainer";

/// The declaration of one attribute; the functions of `attr` make them.
struct KOVAttrDeclaration {
  using Initial = std::variant<std::monostate, int, double, const char*>;

  std::string_view name;
  KOVAttrKind kind;
  bool isList = false;
  /// Whether a change of the target puts the owner out of date.
  bool isInput = false;
  /// The value that a new feature starts with. Without one it starts with no value.
  Initial initial;
};

namespace attr {

using Initial = KOVAttrDeclaration::Initial;

constexpr KOVAttrDeclaration Of(const char* name, KOVAttrKind kind, Initial initial = {}) {
  return {name, kind, false, false, initial};
}
constexpr auto Boolean(const char* name, Initial i = {}) {
  return Of(name, KOVAttrKind::Boolean, i);
}
constexpr auto Byte(const char* name, Initial i = {}) { return Of(name, KOVAttrKind::Byte, i); }
constexpr auto Integer(const char* name, Initial i = {}) {
  return Of(name, KOVAttrKind::Integer, i);
}
constexpr auto Real(const char* name, Initial i = {}) { return Of(name, KOVAttrKind::Real, i); }
constexpr auto String(const char* name, Initial i = {}) { return Of(name, KOVAttrKind::String, i); }
constexpr auto Component(const char* name) { return Of(name, KOVAttrKind::Component); }
constexpr auto Link(const char* name) { return Of(name, KOVAttrKind::Link); }
constexpr auto External(const char* name) { return Of(name, KOVAttrKind::External); }

constexpr KOVAttrDeclaration List(KOVAttrDeclaration member) {
  member.isList = true;
  return member;
}
constexpr KOVAttrDeclaration Input(KOVAttrDeclaration link) {
  link.isInput = true;
  return link;
}

}  // namespace attr

/// Declares a type, as a constant of the file that implements it:
///
///     const KOVStartup kLine{"2DLine", "WF2D.feat", "2DGeometry", {attr::Real("StartX", 0.0)}};
///
/// A type has the attributes of its base, and answers what its base answers.
class KOVStartup {
 public:
  using Attributes = std::initializer_list<KOVAttrDeclaration>;

  KOVStartup(const char* lateType, const char* catalog, const char* base,
             Attributes attributes = {});

  /// Adds attributes to a type that another file declares.
  KOVStartup(const char* lateType, Attributes attributes);

  const KOVMetaClass& Type() const { return type_; }

 private:
  const KOVMetaClass& type_;
};
