/*
 * Filters candidate dependencies and upgrades features by their version stamp. The listings go
 * through KeepAccepted, which asks the given check, or else the subclass's CheckDependency, and
 * appends through Keep. Adding dependencies runs the same filter first, so that the base adapter
 * gets the accepted candidates only.
 */
#include "KOVDftVersionedUpdate.h"

#include "KOVDftAggregation.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwTraces.h"

void KOVDftVersionedUpdate::Keep(const KOVISpecObject_var& dependency,
                                 KOVListValKOVISpecObject_var& kept) {
  // Traced before the append, so the size is still one short and the first dependency is numbered
  // 1.
  updateTrace.Indented("%sdependency %d : %s\n", kept.Size() + 1,
                       [&] { return KOVAliasOf(dependency); });
  kept.Append(dependency);
}

void KOVDftVersionedUpdate::KeepAccepted(const KOVListValKOVBaseUnknown_var& candidates,
                                         KOVListValKOVISpecObject_var& kept, const Check& check) {
  for (const KOVBaseUnknown_var& candidate : candidates) {
    if (!Present(candidate)) continue;
    const HRESULT verdict = check ? check(candidate) : CheckDependency(candidate);
    // S_FALSE is a success code too, so only the comparison with S_OK drops a refused candidate.
    if (Succeeded(verdict) && verdict == S_OK) Keep(candidate, kept);
  }
}

bool KOVDftVersionedUpdate::KeepAnnotationsAndDittos(const KOVIView_var& view,
                                                     KOVListValKOVISpecObject_var& kept,
                                                     const Check& check) {
  const KOVIDrwDressUp_var dressUp = view->GetDressUp();
  if (!Present(dressUp)) return false;
  std::optional<KOVListValKOVBaseUnknown_var> elements;
  if (!Succeeded(dressUp->ListDressUpElements(elements)) || !Present(elements, "")) return false;
  KeepAccepted(*elements, kept, check);

  const KOVIDittoOwner_var owner = view;
  // The annotations kept above stay in the list even when the answer is false.
  if (!Present(owner)) return false;
  KeepAccepted(owner->GetListAggregatedObject(), kept, check);
  return true;
}

HRESULT KOVDftVersionedUpdate::AddAcceptedDependencies(
    const char* traceName, const KOVListValKOVBaseUnknown_var& candidates) {
  const KOVTraceScope scope(updateTrace, traceName, "%s (%#x)\n", __KOVDbiAliasName(this),
                            GetImpl());
  KOVListValKOVISpecObject_var kept;
  KeepAccepted(candidates, kept);
  return KOVCompDrwUpdateAdapter::AddUpdateDependencies(ListOf<KOVBaseUnknown>(kept));
}

int KOVDftVersionedUpdate::ReadVersion() const {
  const KOVIDftVersion_var stamp = GetImpl();
  int version = 0;
  // A version that was written by a call not ending in S_OK is discarded in favour of 0.
  return Present(stamp) && Holds(stamp->GetVersion(version) == S_OK) ? version : 0;
}

HRESULT KOVDftVersionedUpdate::UpgradeFrom(int version) {
  // An unreadable version arrives as 0, which is below 621000, so such a feature is upgraded as an
  // old one.
  if (version >= kCurrentDftVersion) return S_FALSE;
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!Present(attributes)) return E_UNEXPECTED;
  const KOVISpecAttrKey_var key = attributes->FindKey("DftVersion");
  if (!Present(key)) return E_UNEXPECTED;
  // The stamp is set before the base upgrade runs, so code that reads the version from there on
  // finds the current one.
  attributes->SetInteger(key, kCurrentDftVersion);
  return KOVCompDrwUpdateAdapter::Upgrade();
}
