/*
 * Lists what a view depends on and judges which candidates may be added. A listing takes the
 * generated view, if there is one, then the dress-up elements and the dittos, and CheckDependency
 * judges these last two groups as it does the candidates of AddUpdateDependencies. The verdict
 * rests on the version stamp, so what a view accepts widens once Upgrade has run.
 */
#include "KOVDetails.h"
#include "KOVDftClient.h"
#include "KOVDftVersionedUpdate.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwTraces.h"
#include "ties/KOVIDrwUpdateListener.h"
#include "ties/KOVIUpgradeDrwUpdate.h"

/// What a view depends on, and the upgrade of a view stored by an older version.
class KOVEDftViewUpdate : public KOVDftVersionedUpdate {
  // The declared base is KOVCompDrwUpdateAdapter, because KOVDftVersionedUpdate in between has no
  // KOV_CLASS of its own.
  KOV_CLASS(KOVEDftViewUpdate, KOVCompDrwUpdateAdapter, DataExtension, "View");

 public:
  KOVListValKOVISpecObject_var GetListDependencies() override {
    const KOVTraceScope scope(updateTrace, "KOVEDftViewUpdate::GetListDependencies", "%s (%#x)\n",
                              __KOVDbiAliasName(this), GetImpl());
    KOVListValKOVISpecObject_var dependencies;
    const KOVIView_var view = GetImpl();
    if (!Present(view)) return dependencies;
    const KOVIDftView_var client = view;
    if (!Present(client)) return dependencies;

    KOVIDftGenView_var generated;
    client->GetHLRView(generated.Id(), generated.Out());
    // The generated view is optional: a view without one still lists its annotations and dittos.
    if (generated) {
      const KOVISpecObject_var feature = generated;
      if (!Present(feature)) return dependencies;
      Keep(feature, dependencies);
    }
    // The answer is ignored on purpose of the listing: whatever was kept before a missing part is
    // still returned.
    KeepAnnotationsAndDittos(view, dependencies);
    return dependencies;
  }

  HRESULT Upgrade() override {
    const KOVTraceScope scope(updateTrace, "KOVEDftViewUpdate::Upgrade", "%s (%#x)\n",
                              __KOVDbiAliasName(this), GetImpl());
    return UpgradeFrom(GetViewVersion());
  }

  HRESULT AddUpdateDependencies(const KOVListValKOVBaseUnknown_var& candidates) override {
    return AddAcceptedDependencies("KOVEDftViewUpdate::AddUpdateDependencies", candidates);
  }

 private:
  int GetViewVersion() const { return ReadVersion(); }

  HRESULT CheckDependency(const KOVBaseUnknown_var& candidate) override {
    if (!Present(candidate)) return E_UNEXPECTED;
    // Tested before the version, so a generated view is accepted by old views too.
    if (Is<KOVIDftGenView>(candidate)) return S_OK;
    // A view at version 0 or 620999 drops texts, tables, dittos and symbols; from 621000 on they
    // are kept.
    if (GetViewVersion() < kCurrentDftVersion) return S_FALSE;
    const bool accepted = Is<KOVIDrwText>(candidate) || Is<KOVIDrwTable>(candidate) ||
                          Is<KOVI2DDitto>(candidate) || Is<KOVIAnn2DSymbol>(candidate);
    return accepted ? S_OK : S_FALSE;
  }
};

KOV_REGISTER_BOA(KOVIDrwUpdateObservable, KOVEDftViewUpdate);
KOV_REGISTER_TIE(KOVIDrwUpdateListener, KOVEDftViewUpdate);
KOV_REGISTER_TIE(KOVIUpgradeDrwUpdate, KOVEDftViewUpdate);
