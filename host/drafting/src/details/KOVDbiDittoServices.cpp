#include "KOVDeepCopy.h"
#include "KOVDetailModel.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwContainers.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwSubscriber.h"
#include "KOVModelEvents.h"
#include "KOVQntParameters.h"
#include "KOVScopeGuard.h"
#include "KOVSettings.h"
#include "KOVSketch.h"

using namespace detailing;

namespace {

// A count and not a flag, so that the end of a nested refresh does not hide the outer one.
int runningRefreshes = 0;

template <class I>
KOVFeature_var FeatureIf(const KOVBaseUnknown_var& object) {
  return Is<I>(object) ? object : nullptr;
}

HRESULT AppendTo(const KOVIUnknownList_var& list, const Features& features) {
  if (!list) return E_INVALIDARG;
  for (const KOVFeature_var& feature : features) list->Append(feature);
  return S_OK;
}

// Stops at the first failure and returns it. S_FALSE from the visitor is no failure: the walk goes
// on and the result is S_OK.
HRESULT VisitAll(const Features& features, KOVIVisitor* visitor) {
  if (visitor == nullptr) return E_INVALIDARG;
  for (const KOVFeature_var& feature : features) {
    if (const HRESULT status = visitor->Visit(feature.Get()); FAILED(status)) return status;
  }
  return S_OK;
}

// Reads the kElements list of the ditto itself, whereas the plain children calls go through
// ChildrenOf.
Features TrueChildrenOf(const KOVI2DDitto_var& ditto) {
  return ListOf<KOVFeature>(KOVFeature::Of(ditto.Get()).GetSpecObjects(kElements));
}

bool IsExternal(const KOVFeature* detail) {
  return detail != nullptr && detail->GetBoolean(kExternal);
}

// Must run after Show, as it reads the detail the ditto now shows. With the alias "Door" and three
// instances of the detail, the ditto becomes "Door.3".
void NameAfterDetail(KOVFeature& ditto) {
  const KOVFeature* detail = DetailOf(ditto);
  if (const KOVIAlias_var alias = &ditto) {
    alias->SetAlias(KOVAliasOf(detail) + '.' + std::to_string(detail->Instances().size()));
  }
}

// Deletes a detail only if it is marked external, lies in the user's own document and has no ditto
// left. Call it after the dittos have been switched, or the one being switched still counts as a
// user.
void DropIfUnused(const KOVFeature_var& detail, const KOVDocument* user) {
  if (detail && IsExternal(detail.Get()) && detail->Document() == user &&
      !KOVDfsDetailServices::HasDittos(detail)) {
    KOVFEDelete(detail);
  }
}

void Announce(const KOVFeature_var& ditto, int mode) {
  if (mode == kDittoWithdrawn) {
    KOVDibVisuEventsToolbox::DispatchDelete(ditto);
  } else if (mode == kDittoRestored) {
    // The father is handed over as well, as a creation has to say where the ditto appears.
    KOVDibVisuEventsToolbox::DispatchCreate(ditto, ditto->Father());
  } else {
    KOVDibVisuEventsToolbox::DispatchModify(ditto);
  }
}

}  // namespace

HRESULT KOVDbiDittoServices::CreateDitto(const KOVISketch_var& sketch,
                                         const KOVBaseUnknown_var& detail, KOVI2DDitto** ditto) {
  if (ditto == nullptr) return E_INVALIDARG;
  *ditto = nullptr;
  const KOVFeature_var owner = sketch;
  const KOVFeature_var wanted = FeatureIf<KOVI2DDetail>(detail);
  if (!owner || !wanted || Is<KOVI2DDitto>(owner)) return E_INVALIDARG;
  // Checked before LocalDetailFor, so a refused placement does not bring a local detail into the
  // drawing.
  if (WouldContainItself(*owner, *wanted)) return E_FAIL;

  const KOVFeature_var local = LocalDetailFor(*wanted, *owner);
  const KOVISpecObject_var reference = local;
  const KOVFeature_var instance =
      reference ? reference->Instanciate({}, owner->Container()) : nullptr;
  if (!instance) return E_FAIL;
  instance->SetDouble("DittoRatio", 1);
  // The ditto gets its detail before it joins its owner. The last argument is the one
  // ReplaceDetail fills with keepOwnTexts; a new ditto has none to keep.
  Show(*instance, *local, false);
  AddToOwner(*owner, *instance);
  return HandOut(instance, ditto);
}

HRESULT KOVDbiDittoServices::KOVCheckForDetailCycle(const KOVI2DDetail_var& target,
                                                    const KOVI2DDetail_var& placed, bool& cycle) {
  cycle = false;
  if (!target || !placed) return E_INVALIDARG;
  cycle = WouldContainItself(KOVFeature::Of(target.Get()), KOVFeature::Of(placed.Get()));
  return S_OK;
}

// Takes either one ditto, which alone is switched, or a detail, all of whose dittos are switched.
HRESULT KOVDbiDittoServices::ReplaceDetail(const KOVBaseUnknown_var& replaced,
                                           const KOVBaseUnknown_var& detail, bool keepOwnTexts,
                                           bool refresh, bool dropUnused, bool rename) {
  const KOVFeature_var subject = replaced;
  const KOVFeature_var wanted = FeatureIf<KOVI2DDetail>(detail);
  const bool isDitto = Is<KOVI2DDitto>(subject);
  if (!wanted || !(isDitto || Is<KOVI2DDetail>(subject))) return E_INVALIDARG;
  // Noted before the switch, since afterwards the ditto leads to the new detail and the old one
  // could not be found for dropping.
  const KOVFeature_var former = isDitto ? DetailOf(*subject) : subject.Get();
  const Features dittos = isDitto ? Features{subject} : DittosOf(*subject);

  KOVObjectSet holders;
  for (const KOVFeature_var& ditto : dittos) {
    // Insert tells whether the holder is new, so ten dittos within one detail cost one cycle
    // check. All checks precede the first switch, so a cycle is refused with every ditto
    // unchanged.
    if (holders.Insert(DetailAround(*ditto)) && WouldContainItself(*ditto, *wanted)) return E_FAIL;
  }
  for (const KOVFeature_var& ditto : dittos) {
    const KOVFeature_var local = LocalDetailFor(*wanted, *ditto);
    if (!local) return E_FAIL;
    Show(*ditto, *local, keepOwnTexts);
    if (rename) NameAfterDetail(*ditto);
    if (refresh) Announce(ditto, kDittoModified);
  }
  if (dropUnused) DropIfUnused(former, subject->Document());
  return S_OK;
}

HRESULT KOVDbiDittoServices::Get2DMatrix(double* matrix, double x, double y, double directionX,
                                         double directionY, double scaleX, double scaleY,
                                         bool mirrorX, bool mirrorY) {
  const KOVMathVector2D direction{directionX, directionY};
  // A direction of zero length, or with an infinite or NaN norm, has no usable angle and is
  // refused.
  if (matrix == nullptr || !std::isnormal(direction.Norm())) return E_INVALIDARG;
  auto map = KOVMathTransformation2D::Placement({x, y}, direction.Angle());
  // Only the angle of the direction counts, not its length: (0, 2) gives u = (0, 1), which scaleX
  // 3 with mirrorX turns into (0, -3). The origin is neither scaled nor mirrored.
  map.u = (mirrorX ? -scaleX : scaleX) * map.u;
  map.v = (mirrorY ? -scaleY : scaleY) * map.v;
  std::ranges::copy(map.Coefficients(), matrix);
  return S_OK;
}

HRESULT KOVDbiDittoServices::SetPosition(const KOVI2DDitto_var& ditto, double ux, double uy,
                                         double vx, double vy, double x, double y, bool refresh) {
  if (!ditto) return E_INVALIDARG;
  return Place(KOVFeature::Of(ditto.Get()), {{ux, uy}, {vx, vy}, {x, y}}, refresh);
}

HRESULT KOVDbiDittoServices::BecomeModifiable(const KOVBaseUnknown_var& text, int mode) {
  const KOVFeature_var feature = FeatureIf<KOVIDrwText>(text);
  if (!feature || !Is<KOVI2DDetail>(feature->Father())) return E_INVALIDARG;
  KOVFeature& detail = *feature->Father();
  // Positions count from 1, and 0 means not listed. A text already in the wanted state ends here,
  // so it is not listed twice and no ditto gets a second own text.
  if ((detail.GetPosition(kModifiableTexts, feature) > 0) == (mode != 0)) return S_FALSE;

  if (mode != 0) {
    detail.SetSpecObject(kModifiableTexts, feature);
    for (const KOVFeature_var& ditto : DittosOf(detail)) AddOwnText(*ditto, *feature);
  } else {
    detail.UnsetSpecObject(kModifiableTexts, feature);
    for (const KOVFeature_var own : KOVSpecObjServices::ListInstances(feature)) {
      // Only the instances held by dittos are own texts; other instances of the text stay.
      if (Is<KOVI2DDitto>(own->Father())) KOVFEDelete(own);
    }
  }
  return RefreshDittosVisu(&detail, kDittoModified);
}

HRESULT KOVDbiDittoServices::IsModifiable(const KOVBaseUnknown_var& element, bool& modifiable) {
  const KOVFeature_var feature = element;
  // Set before the argument is judged, so a null element yields false along with E_INVALIDARG.
  modifiable = feature && feature->Father() != nullptr &&
               feature->Father()->GetPosition(kModifiableTexts, feature) > 0;
  return feature ? S_OK : E_INVALIDARG;
}

HRESULT KOVDbiDittoServices::GetDittoChildrenList(const KOVI2DDitto_var& ditto,
                                                  const KOVIUnknownList_var& children) {
  return ditto ? AppendTo(children, ChildrenOf(KOVFeature::Of(ditto.Get()))) : E_INVALIDARG;
}

HRESULT KOVDbiDittoServices::GetTrueDittoChildrenList(const KOVI2DDitto_var& ditto,
                                                      const KOVIUnknownList_var& children) {
  return ditto ? AppendTo(children, TrueChildrenOf(ditto)) : E_INVALIDARG;
}

HRESULT KOVDbiDittoServices::VisitDittoChildren(const KOVI2DDitto_var& ditto,
                                                KOVIVisitor* visitor) {
  return ditto ? VisitAll(ChildrenOf(KOVFeature::Of(ditto.Get())), visitor) : E_INVALIDARG;
}

HRESULT KOVDbiDittoServices::VisitTrueDittoChildren(const KOVI2DDitto_var& ditto,
                                                    KOVIVisitor* visitor) {
  return ditto ? VisitAll(TrueChildrenOf(ditto), visitor) : E_INVALIDARG;
}

HRESULT KOVDbiDittoServices::IsDittoExposable(const KOVI2DDitto_var& ditto) {
  if (!ditto) return E_INVALIDARG;
  // S_FALSE passes SUCCEEDED, so callers must compare with S_OK to learn the answer.
  return IsExternal(DetailOf(KOVFeature::Of(ditto.Get()))) ? S_OK : S_FALSE;
}

// Turns an external detail into an ordinary one on a detail sheet of the same document: a copy is
// placed on the sheet, then the dittos of the external detail are switched to it.
HRESULT KOVDbiDittoServices::Exposes(const KOVI2DDetail_var& detail, const IID& interface,
                                     void** exposed, const KOVISheet_var& sheet) {
  if (exposed == nullptr) return E_INVALIDARG;
  *exposed = nullptr;
  const KOVFeature_var external = detail;
  const KOVFeature_var page = sheet;
  bool isDetailSheet = false;
  if (!external || !page || !IsExternal(external.Get()) ||
      external->Document() != page->Document() || FAILED(sheet->IsDetail(&isDetailSheet)) ||
      !isDetailSheet) {
    return E_INVALIDARG;
  }

  const KOVFeature_var local = InstanciateForCopy(external, {}, page->Container());
  local->Unset(KOVFeature::kReference);
  local->Unset(kExternal);
  if (FAILED(sheet->AddView(KOVIView_var(local), nullptr))) {
    KOVFEDelete(local);
    return E_FAIL;
  }
  // Keeps own texts, refreshes, drops the external detail if unused, and leaves aliases alone. The
  // external detail may be deleted by this call, so it must not be touched afterwards.
  const HRESULT status = ReplaceDetail(external, local, true, true, true, false);
  return FAILED(status) ? status : HandOut(local, interface, exposed);
}

HRESULT KOVDbiDittoServices::IsolateFromExternalReference(const KOVBaseUnknown_var& object) {
  const KOVFeature_var ditto = FeatureIf<KOVI2DDitto>(object);
  // A ditto stands for the detail it shows, so isolating one ditto affects every ditto of that
  // detail.
  const KOVFeature_var detail = FeatureIf<KOVI2DDetail>(ditto ? DetailOf(*ditto) : object);
  if (!detail) return E_INVALIDARG;
  if (!detail->HasValue(KOVFeature::kReference)) return S_FALSE;
  // The mirror no longer stands for the source, of which the next use gets a new copy.
  KOVDbiMirrorContToolbox::SetSource(detail->Container(), detail);
  return detail->Unset(KOVFeature::kReference);
}

HRESULT KOVDbiDittoServices::IsGeomCompatibleModel(const KOVBaseUnknown_var& first,
                                                   const KOVBaseUnknown_var& second,
                                                   bool& compatible) {
  if (!KOVDocumentOf(first) || !KOVDocumentOf(second)) return E_INVALIDARG;
  // The scales must be exactly equal; there is no tolerance.
  compatible = KOVDibTolerances(first).GetScale() == KOVDibTolerances(second).GetScale();
  return S_OK;
}

HRESULT KOVDbiDittoServices::RefreshDittosVisu(const KOVI2DDetail_var& detail, int mode) {
  // Relies on kDittoModified being the lowest mode and kDittoRestored the highest.
  if (!detail || mode < kDittoModified || mode > kDittoRestored) return E_INVALIDARG;
  ++runningRefreshes;
  // Lowers the count on every way out, including an exception.
  const KOVScopeGuard done([] { --runningRefreshes; });
  KOVObjectSet changed;
  changed.Insert(detail);
  // The list grows during the walk, so its size is read anew each round. If A is shown in B and B
  // on a sheet, round one announces the ditto of A and adds B, and round two announces the ditto
  // of B. The set takes each detail once, which ends the walk.
  for (int next = 1; next <= changed.List().Size(); ++next) {
    for (const KOVFeature_var& ditto : DittosOf(KOVFeature::Of(changed.List()[next].Get()))) {
      const KOVIDrwSubscriber_var subscriber = ditto;
      // An unconnected ditto is skipped together with the detail around it, unless another ditto
      // leads there.
      if (!subscriber || !subscriber->IsConnected()) continue;
      changed.Insert(DetailAround(*ditto));
      Announce(ditto, mode);
    }
  }
  return S_OK;
}

bool KOVDbiDittoServices::IsInsideRefreshDittosVisu() { return runningRefreshes > 0; }

KOVListValKOVBaseUnknown_var KOVDfsDetailServices::KOVGetDittosFromDetail(
    const KOVBaseUnknown_var& detail) {
  const KOVFeature_var feature = detail;
  return ListOf<KOVBaseUnknown>(feature ? DittosOf(*feature) : Features{});
}

HRESULT KOVDfsDetailServices::GetTrueDittoList(const KOVI2DDetail_var& detail,
                                               const KOVIUnknownList_var& dittos) {
  return detail ? AppendTo(dittos, DittosOf(KOVFeature::Of(detail.Get()))) : E_INVALIDARG;
}

// Instances may include objects that are not dittos, hence the test of each; the search stops at
// the first ditto, which spares building the whole list.
bool KOVDfsDetailServices::HasDittos(const KOVBaseUnknown_var& detail) {
  const KOVFeature_var feature = detail;
  return feature && std::ranges::any_of(feature->Instances(), [](const KOVValue& instance) {
           return Is<KOVI2DDitto>(instance.Object());
         });
}

HRESULT KOVDfsDetailServices::CopyExternalDetail(const KOVBaseUnknown_var& detail,
                                                 const KOVBaseUnknown_var& target,
                                                 const IID& interface, void** copy) {
  if (copy == nullptr) return E_INVALIDARG;
  *copy = nullptr;
  const KOVFeature_var source = FeatureIf<KOVI2DDetail>(detail);
  const KOVFeature_var user = target;
  if (!source || !user) return E_INVALIDARG;
  return HandOut(LocalDetailFor(*source, *user), interface, copy);
}

bool KOVDfsDetailServices::IsLightWeightModeActivated() {
  // Starting from 0, the mode counts as off if the repository leaves the variable untouched.
  int activated = 0;
  KOVSettingRepository::GetRepository("DraftingDetails")->ReadAttr("LightWeightMode", &activated);
  return activated != 0;
}
