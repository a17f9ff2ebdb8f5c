// How details and dittos are stored.
#pragma once

#include <optional>

#include "KOVDetails.h"
#include "KOVFeature.h"

namespace detailing {

using Features = KOVList<KOVFeature_var>;

/// Set on the copy of a detail in a mirror container, whose reference is then its source.
constexpr KOVAttr kExternal = "External";
/// The texts of a detail of which each ditto has an instance among its own elements.
constexpr KOVAttr kModifiableTexts = "ModifiableTexts";
constexpr KOVAttr kElements = "_FtrList";

/// Both take a feature of the startup "2DDetail", or one of its extensions.
bool IsDitto(const KOVBaseUnknown& object);
bool IsDetail(const KOVBaseUnknown& object);

struct Placement {
  KOVMathPoint2D position;
  double angle = 0;
  double scale = 1;
  bool flipped = false;

  static Placement Of(const KOVFeature& ditto);
  /// None for a map that distorts.
  static std::optional<Placement> Of(const KOVMathTransformation2D& map);
  KOVMathTransformation2D Map() const;
};

HRESULT Place(KOVFeature& ditto, const KOVMathTransformation2D& map, bool refresh);

inline KOVFeature* DetailOf(const KOVFeature& ditto) {
  return ditto.Target(KOVFeature::kReference);
}
/// The detail that a feature is or lies in; null for any other.
KOVFeature* DetailAround(KOVFeature& feature);
/// The detail that an external one goes back to, as far as the sources live; any other is its own.
KOVFeature& OriginalOf(KOVFeature& detail);

Features DittosOf(const KOVFeature& detail);
/// Visits the dittos that lie in a detail, its sub-sketches included, in the order of DittosIn.
/// `visit` must not change the detail.
template <class Visit>
void ForEachDittoIn(const KOVFeature& detail, Visit visit) {
  // A ditto holds what it shows only through its detail, so the walk does not enter it.
  detail.ForEachBelow([&](KOVFeature& component) {
    if (!Is<KOVI2DDitto>(&component)) return true;
    visit(component);
    return false;
  });
}
/// The dittos that lie in a detail, its sub-sketches included.
Features DittosIn(const KOVFeature& detail);
/// What a ditto shows: the elements of its detail, with its own texts in place of their references.
Features ChildrenOf(const KOVFeature& ditto);

/// Whether a ditto of `placed` in the feature `owner` would make a detail contain itself.
bool WouldContainItself(KOVFeature& owner, KOVFeature& placed);
/// False when `owner` is a ditto, or `member` a ditto that would put a detail inside itself.
bool MayHold(KOVFeature& owner, const KOVFeature& member);
/// See KOVDfsDetailServices::CopyExternalDetail.
KOVFeature_var LocalDetailFor(KOVFeature& detail, const KOVFeature& target);

/// Points a ditto at a detail, and gives it the texts of its own that this detail asks for.
void Show(KOVFeature& ditto, KOVFeature& detail, bool keepOwnTexts);
void AddOwnText(KOVFeature& ditto, KOVFeature& text);

/// Makes an element without a father one of a view, detail or sub-sketch.
void AddToOwner(KOVFeature& owner, KOVFeature& element);

}  // namespace detailing
