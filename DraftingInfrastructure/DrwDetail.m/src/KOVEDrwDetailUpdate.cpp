#include <optional>

#include "KOVDetails.h"
#include "KOVDftVersionedUpdate.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwTraces.h"
#include "ties/KOVIDrwUpdateListener.h"
#include "ties/KOVIUpgradeDrwUpdate.h"

/// A detail depends on its texts, tables and dittos; a ditto on the texts that it owns.
class KOVEDrwDetailUpdate : public KOVDftVersionedUpdate {
  KOV_CLASS(KOVEDrwDetailUpdate, KOVCompDrwUpdateAdapter, DataExtension, "DrwDetail");

 public:
  /// Lists nothing at all when one of the listings fails.
  KOVListValKOVISpecObject_var GetListDependencies() override {
    const KOVTraceScope scope(updateTrace, "KOVEDrwDetailUpdate::GetListDependencies", "%s (%#x)\n",
                              __KOVDbiAliasName(this), GetImpl());
    KOVListValKOVISpecObject_var dependencies;
    if (Is<KOVI2DDitto>(this)) {
      KeepTrueChildren(dependencies);
    } else if (const KOVIView_var view = GetImpl(); !Present(view)) {
      dependencies.RemoveAll();
    } else {
      // What a sound detail answers holds for every candidate, so it is asked once; a detail that
      // cannot tell its kind or version is asked for each, as each such candidate reports it.
      std::optional<HRESULT> verdict;
      const Check check = [&](const KOVBaseUnknown_var& candidate) {
        if (!verdict) verdict = SoundDetailVerdict();
        return verdict ? Judge(*verdict, candidate) : CheckDependency(candidate);
      };
      if (!KeepAnnotationsAndDittos(view, dependencies, check)) dependencies.RemoveAll();
    }
    return dependencies;
  }

  HRESULT Upgrade() override {
    if (!Present(Is<KOVI2DDetail>(this))) return E_UNEXPECTED;
    const KOVTraceScope scope(updateTrace, "KOVEDrwDetailUpdate::Upgrade", "%s (%#x)\n",
                              __KOVDbiAliasName(this), GetImpl());
    return UpgradeFrom(GetDetailVersion());
  }

  HRESULT AddUpdateDependencies(const KOVListValKOVBaseUnknown_var& candidates) override {
    return AddAcceptedDependencies("KOVEDrwDetailUpdate::AddUpdateDependencies", candidates);
  }

 private:
  HRESULT CheckDependency(const KOVBaseUnknown_var& candidate) override {
    if (!Present(candidate)) return E_UNEXPECTED;
    if (Is<KOVI2DDitto>(this)) return DittoCheck(candidate);
    return Judge(DetailVerdict(), candidate);
  }

  static HRESULT DittoCheck(const KOVBaseUnknown_var& candidate) {
    return Present(Is<KOVIDrwText>(candidate)) ? S_OK : E_UNEXPECTED;
  }

  /// What a detail answers for any candidate; S_OK when each is judged on its own.
  HRESULT DetailVerdict() const {
    if (!Present(Is<KOVI2DDetail>(this))) return E_UNEXPECTED;
    return ReadVersion() < kCurrentDftVersion ? S_FALSE : S_OK;
  }

  /// `DetailVerdict` of a detail that tells its version, found without a report; otherwise none.
  std::optional<HRESULT> SoundDetailVerdict() const {
    if (!Is<KOVI2DDetail>(this)) return std::nullopt;
    const KOVIDftVersion_var stamp = GetImpl();
    int version = 0;
    if (!stamp || stamp->GetVersion(version) != S_OK) return std::nullopt;
    return version < kCurrentDftVersion ? S_FALSE : S_OK;
  }

  static HRESULT Judge(HRESULT verdict, const KOVBaseUnknown_var& candidate) {
    if (verdict != S_OK) return verdict;
    const bool accepted =
        Is<KOVIDrwText>(candidate) || Is<KOVIDrwTable>(candidate) || Is<KOVI2DDitto>(candidate);
    return accepted ? S_OK : S_FALSE;
  }

  int GetDetailVersion() const { return Present(Is<KOVI2DDetail>(this)) ? ReadVersion() : 0; }

  void KeepTrueChildren(KOVListValKOVISpecObject_var& dependencies) {
    const KOVIDftDittoServices_var services = GetImpl();
    const auto children = KOVNew<KOVIUnknownListImpl>();
    if (Present(services) && Succeeded(services->GetTrueDittoChildrenList(children))) {
      KeepAccepted(children->Items(), dependencies, DittoCheck);
    }
  }
};

KOV_REGISTER_TIE(KOVIDrwUpdateListener, KOVEDrwDetailUpdate);
KOV_REGISTER_TIE(KOVIUpgradeDrwUpdate, KOVEDrwDetailUpdate);
KOV_REGISTER_BOA(KOVIDrwUpdateObservable, KOVEDrwDetailUpdate);
