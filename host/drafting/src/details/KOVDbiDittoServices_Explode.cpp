// Turning dittos into plain elements.
#include <unordered_map>
#include <vector>

#include "KOVDeepCopy.h"
#include "KOVDetailModel.h"
#include "KOVGraphicFeature.h"
#include "KOVSketchElements.h"

using namespace detailing;

namespace {

// Replaces a ditto by copies of the elements it shows, each moved, coloured and hidden as the
// dittos above it require. Explode and ExplodeObject check their input, gather copies in an
// Explosion, and commit only once every copy has succeeded; until then the drawing keeps its
// ditto. The counter below rises and falls with the life of each Explosion, and ExplodeContext
// reads it.
int runningExplosions = 0;

/// What the dittos above an element do to it.
struct Appearance {
  KOVMathTransformation2D map;
  std::optional<KOVColor> color;
  bool shown = true;

  Appearance Through(const KOVFeature& ditto) const {
    // The inner placement applies first, then the outer map: with no turn or flip, an outer ditto
    // at x 10 with scale 2 puts an inner one at x 3 at 10 + 2 * 3 = 16. The outermost colour wins,
    // and one hidden ditto hides all below it.
    return {map * Placement::Of(ditto).Map(), color ? color : KOVImposedColor(ditto),
            shown && KOVIsShown(ditto)};
  }

  bool GiveTo(const KOVFeature_var& element) const {
    const KOVI2DTransformable_var movable = element;
    if (!movable || FAILED(movable->Transform(map))) return false;
    KOVVisPropertiesValues values;
    // This replaces the whole value set, so it must come before the show mode is set.
    if (color) values = {.color = color, .inheritance = true};
    if (!shown) values.show = KOVShowMode::Hidden;
    // Properties are asked for only when there is something to set; an element without them still
    // passes.
    const KOVIVisProperties_var properties = color || !shown ? element : nullptr;
    return !properties || SUCCEEDED(properties->SetVisProperties(values));
  }
};

/// Whether the dittos that a ditto shows lead, detail after detail, to a detail that shows itself,
/// as only a damaged drawing has: exploding all of them would never end. The walk keeps its route
/// on a stack of its own and enters each detail once.
bool LeadsToADetailInsideItself(const KOVFeature& ditto) {
  struct Step {
    const KOVFeature* detail;
    Features dittos;
    int done = 0;
  };
  // True while a detail is on the route, false once it is finished. If A shows B and C, and both
  // show D, the second visit to D finds false, so no loop is reported.
  std::unordered_map<const KOVFeature*, bool> onRoute;
  std::vector<Step> route;
  // Whether `shower` shows a detail that lies on the route already.
  const auto enter = [&](const KOVFeature& shower) {
    const KOVFeature* detail = DetailOf(shower);
    if (detail == nullptr) return false;
    const auto [mark, fresh] = onRoute.try_emplace(detail, true);
    if (!fresh) return mark->second;
    Features dittos;
    for (const KOVFeature_var& child : ChildrenOf(shower)) {
      if (Is<KOVI2DDitto>(child)) dittos.Append(child);
    }
    route.push_back({detail, std::move(dittos)});
    return false;
  };
  if (enter(ditto)) return true;
  while (!route.empty()) {
    Step& top = route.back();
    if (top.done < top.dittos.Size()) {
      // Lists count from 1, hence the increment before the access. Entering may grow the route and
      // invalidate `top`, so nothing may use it afterwards.
      const KOVFeature_var next = top.dittos[++top.done];
      if (enter(*next)) return true;
      continue;
    }
    onRoute[top.detail] = false;
    route.pop_back();
  }
  return false;
}

/// Gathers copies, which join the ditto's owner all together or not at all.
class Explosion {
 public:
  explicit Explosion(KOVFeature& owner) : owner_(owner) { ++runningExplosions; }
  Explosion(const Explosion&) = delete;
  Explosion& operator=(const Explosion&) = delete;
  ~Explosion() {
    // After a commit the list is empty, so this deletes only the copies of an explosion that
    // failed.
    for (const KOVFeature_var& copy : copies_) KOVFEDelete(copy);
    --runningExplosions;
  }

  bool Copy(const Features& elements, const Appearance& appearance) {
    KOVBaseUnknown_Associations associations;
    const Features copies = ListOf<KOVFeature>(
        KOVDeepCopy::Copy(ListOf<KOVBaseUnknown>(elements), owner_.Container(), associations));
    // Stored before any copy is changed, so that a failure below still leaves them all to the
    // destructor.
    copies_.AppendAll(copies);
    return std::ranges::all_of(copies, [&](const KOVFeature_var& copy) {
      // A ditto needs its reference to find its detail; any other copy, such as that of a ditto's
      // own text, becomes independent.
      if (!Is<KOVI2DDitto>(copy)) copy->Unset(KOVFeature::kReference);
      return appearance.GiveTo(copy);
    });
  }

  bool CopyChildrenOf(const KOVFeature& ditto, bool deep) {
    std::vector<std::pair<const KOVFeature*, Appearance>> open{
        {&ditto, Appearance().Through(ditto)}};
    for (std::size_t next = 0; next < open.size(); ++next) {
      // Taken by value, because appending to `open` below may move its entries.
      const Appearance appearance = open[next].second;
      Features plain;
      for (KOVFeature_var& child : ChildrenOf(*open[next].first)) {
        if (deep && Is<KOVI2DDitto>(child)) {
          open.emplace_back(child.Get(), appearance.Through(*child));
        } else {
          // When not deep, nested dittos land here too and are copied as dittos.
          plain.Append(std::move(child));
        }
      }
      if (!Copy(plain, appearance)) return false;
    }
    return true;
  }

  Features Commit() {
    for (const KOVFeature_var& copy : copies_) AddToOwner(owner_, *copy);
    return std::exchange(copies_, {});
  }

 private:
  KOVFeature& owner_;
  Features copies_;
};

}  // namespace

HRESULT KOVDbiDittoServices::Explode(const KOVI2DDitto_var& ditto, bool deep,
                                     const KOVIUnknownList_var& elements) {
  const KOVFeature_var feature = ditto;
  if (!feature || feature->Father() == nullptr || DetailOf(*feature) == nullptr) {
    return E_INVALIDARG;
  }
  // Only a deep explosion follows nested dittos, so only it needs this check, and needs it before
  // the loop starts.
  if (deep && !Holds(!LeadsToADetailInsideItself(*feature), "A detail shows itself")) {
    return E_FAIL;
  }
  Explosion explosion(*feature->Father());
  if (!explosion.CopyChildrenOf(*feature, deep)) return E_FAIL;
  for (const KOVFeature_var& element : explosion.Commit()) {
    if (elements) elements->Append(element);
  }
  // The ditto goes last, once its replacements have joined the owner.
  return KOVFEDelete(feature);
}

HRESULT KOVDbiDittoServices::ExplodeContext() { return runningExplosions > 0 ? S_OK : S_FALSE; }

HRESULT KOVDbiDittoServices::ExplodeObject(const KOVBaseUnknown_var& child,
                                           const KOVI2DDitto_var& ditto, KOVBaseUnknown** copy) {
  if (copy == nullptr) return E_INVALIDARG;
  *copy = nullptr;
  const KOVFeature_var feature = ditto;
  if (!feature || feature->Father() == nullptr || ChildrenOf(*feature).Locate(child) == 0) {
    return E_INVALIDARG;
  }
  Explosion explosion(*feature->Father());
  // Copies one child with the appearance of this ditto alone; the ditto itself stays.
  if (!explosion.Copy({child}, Appearance().Through(*feature))) return E_FAIL;
  return HandOut(explosion.Commit()[1], copy);
}
