/*
 * Follows the links between drawing, view and make-up, and derives from them a feature's view, a
 * document's tolerances and the map from view to sheet. Most helpers convert their handles first
 * and answer an unsuitable object with null, false, 0 or an error code. FindDrawing leads to the
 * scale behind the tolerances; SetViewOnMakeup writes the link that FindMakeup and, through it,
 * KOVDrwCoordConverter follow. Two extensions give features their lock, tolerances and enclosing
 * view.
 */
#include "KOVDftModelToolbox.h"

#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDibTolerancesManager.h"
#include "ties/KOVIDrwLock.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

/// What the host keeps for every view and detail.
class KOVViewLimitsExt : public KOVBaseUnknown {
  KOV_CLASS(KOVViewLimitsExt, KOVBaseUnknown, CachedExtension, "DrwViewBase", "DrwDetail");

 public:
  // Builds the tolerances anew at each call, so a changed "WorldScale" takes effect at the next
  // one.
  double GetTolerance(KOVToleranceKind kind) { return KOVDibTolerances(this).GetTolerance(kind); }

  HRESULT GetLockStatus(bool& locked) {
    locked = KOVFeature::Of(this).GetBoolean("Locked");
    return S_OK;
  }
  HRESULT SetLockStatus(bool locked) { return KOVFeature::Of(this).SetBoolean("Locked", locked); }
};

KOVIView_var ViewAround(const KOVFeature& feature) {
  for (const KOVFeature* above = feature.Father(); above != nullptr; above = above->Father()) {
    if (Is<KOVIView>(above)) return above;
  }
  // With no view above, the feature itself is tried: a view on a sheet is its own view, while a
  // feature outside any view gives a null handle.
  return &feature;
}

class KOVEltInViewExt : public KOVIDrwEltInView {
  KOV_CLASS(KOVEltInViewExt, KOVIDrwEltInView, CachedExtension, kFeatureType);

 public:
  KOVIView_var GetView() override { return ViewAround(KOVFeature::Of(this)); }
};

// Keeps KOVIDrwEltInView from features without a view, which kFeatureType alone would let in.
bool LiesInView(const KOVBaseUnknown& feature) {
  return static_cast<bool>(ViewAround(KOVFeature::Of(&feature)));
}

}  // namespace

KOV_REGISTER_TIE(KOVIDibTolerancesManager, KOVViewLimitsExt);
KOV_REGISTER_TIE(KOVIDrwLock, KOVViewLimitsExt);
KOV_REGISTER_BOA(KOVIDrwEltInView, KOVEltInViewExt, LiesInView);

KOVBaseUnknown_var KOVDftModelToolbox::FindDrawing(const KOVBaseUnknown_var& container) {
  const KOVIContainer_var members = container;
  return members ? members->FindMember("DrwRootBase") : nullptr;
}

KOVBaseUnknown_var KOVDftModelToolbox::FindMakeup(const KOVBaseUnknown_var& view) {
  const KOVFeature_var feature = view;
  return feature ? feature->Target("MakeUp") : nullptr;
}

KOVBaseUnknown_var KOVDfsPrivateSpecToolbox::GetAttrAsLiteral(const KOVBaseUnknown_var& feature,
                                                              KOVAttr attribute) {
  const KOVFeature_var owner = feature;
  return owner ? owner->Target(attribute) : nullptr;
}

HRESULT KOVDfsPrivateSpecToolbox::GetCreationViewType(const KOVBaseUnknown_var& view,
                                                      KOVDrwViewType& type) {
  const KOVFeature_var feature = view;
  // An unset type is told apart from a stored 0, and the caller's variable stays as it was.
  if (!feature || !feature->HasValue(Keys::GetKeyViewType())) return E_FAIL;
  type = static_cast<KOVDrwViewType>(feature->GetInteger(Keys::GetKeyViewType()));
  return S_OK;
}

HRESULT KOVDfsPrivateSpecToolbox::ListComponents(const KOVBaseUnknown_var& feature,
                                                 std::string_view interfaceName,
                                                 KOVListValKOVISpecObject_var& components) {
  const KOVFeature_var father = feature;
  if (!father) return E_INVALIDARG;
  // An unknown interface name is no error: nothing is appended and the result is S_OK.
  if (const KOVMetaClass* interface = KOVMetaClass::Find(interfaceName)) {
    father->ForEachComponent([&](KOVFeature& component) {
      if (component.Answers(*interface)) components.Append(&component);
    });
  }
  return S_OK;
}

std::uint64_t KOVDfsPrivateSpecToolbox::GetOwnStamp(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var own = feature;
  return own ? own->OwnStamp() : 0;
}

HRESULT KOVDfsPrivateSpecToolbox::SetViewOnMakeup(const KOVBaseUnknown_var& makeUp,
                                                  const KOVBaseUnknown_var& view) {
  const KOVFeature_var placer = makeUp;
  const KOVFeature_var placed = view;
  if (!placer || !placed || !placer->HasKey(Keys::GetKeyViewMakeUpView())) return E_INVALIDARG;
  // The view's side, which FindMakeup reads, comes first; if it fails, the make-up's side is not
  // written.
  const HRESULT status = placed->SetSpecObject("MakeUp", placer);
  return FAILED(status) ? status : placer->SetSpecObject(Keys::GetKeyViewMakeUpView(), placed);
}

bool KOVDibPrivateSheetServices::IsAHiddenSheet(const KOVBaseUnknown_var& sheet) {
  const KOVFeature_var feature = sheet;
  return feature && feature->GetBoolean("Hidden");
}

bool KOVDibPrivateSheetServices::IsAHiddenView(const KOVBaseUnknown_var& view) {
  const KOVFeature_var feature = view;
  // The flag is read from the father, not from the view; a view without a father counts as shown.
  return feature && IsAHiddenSheet(feature->Father());
}

KOVDibTolerances::KOVDibTolerances(const KOVBaseUnknown_var& object) {
  const KOVDocument_var document = KOVDocumentOf(object);
  // Without a document or a drawing, scale_ keeps its initial value.
  if (!document) return;
  if (KOVFeature_var root = KOVDftModelToolbox::FindDrawing(document->GetRootContainer())) {
    scale_ = root->GetDouble("WorldScale");
  }
}

double KOVDibTolerances::GetTolerance(KOVToleranceKind kind) const {
  switch (kind) {
    case KOVToleranceKind::MaximumCoordinate:
      // Grows with the drawing: a "WorldScale" of 1 gives 1e6, one of 100 gives 1e8. The other
      // limits do not depend on it.
      return 1e6 * scale_;
    case KOVToleranceKind::Angle:
    case KOVToleranceKind::MinimumScale:
      return 1e-6;
    case KOVToleranceKind::MaximumScale:
      return 1e6;
  }
  return 0;
}

KOVDrwCoordConverter::KOVDrwCoordConverter(const KOVIView_var& view) {
  const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  KOVMathPoint2D axis;
  double angle = 0;
  double scale = 1;
  // The placement is set only if axis, angle and scale can all be read; otherwise toSheet_ keeps
  // its initial value.
  if (makeUp && SUCCEEDED(makeUp->GetAxisData(&axis.x, &axis.y)) &&
      SUCCEEDED(makeUp->GetAngle(&angle)) && SUCCEEDED(makeUp->GetScale(&scale))) {
    toSheet_ = KOVMathTransformation2D::Placement(axis, angle, scale);
  }
}
