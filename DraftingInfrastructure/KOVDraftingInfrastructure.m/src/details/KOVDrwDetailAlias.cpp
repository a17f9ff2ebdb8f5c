#include "ties/KOVIDftViewNameObservable.h"

/// The name of a detail or ditto, which can be observed like that of a view.
class KOVDrwDetailAlias : public KOVEOsmAlias {
  KOV_CLASS(KOVDrwDetailAlias, KOVEOsmAlias, DataExtension, "DrwDetail");

 public:
  void SetAlias(const KOVUnicodeString& alias) override {
    // A feature without a name attribute keeps its name, but its listeners are told all the same.
    // One that has the name already tells nobody, so that a listener may set a name of its own.
    if (const KOVISpecAttrAccess_var attributes = GetImpl();
        attributes && attributes->HasKey("Name")) {
      if (attributes->HasValue("Name") && attributes->GetString("Name") == alias) return;
      attributes->SetString("Name", alias);
    }
    if (!observable_) return;
    if (!Is<KOVISpecObject>(this)) {
      Report("No sender available");
      return;
    }
    KOVDftViewNameChange notification(GetImpl());
    Succeeded(observable_->InvokeClients(notification));
  }

  KOVUnicodeString GetAlias() override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    if (attributes && attributes->HasValue("Name")) return attributes->GetString("Name");
    return KOVEOsmAlias::GetAlias();
  }

  HRESULT AddViewNameListener(const KOVBaseUnknown_var& observer) {
    if (!Present(observer, "") || !Present(Is<KOVIDftViewNameListener>(observer))) {
      return E_UNEXPECTED;
    }
    if (!observable_) observable_ = KOVNew<KOVDbiObservable>("ViewNameEvent");
    return observable_->AddListener(observer);
  }

  HRESULT RemoveViewNameListener(const KOVBaseUnknown_var& observer) {
    if (!Present(observer, "")) return E_UNEXPECTED;
    if (!observable_) return S_FALSE;
    if (!Present(Is<KOVIDftViewNameListener>(observer))) return E_UNEXPECTED;
    observable_->RemoveListener(observer);
    return S_OK;
  }

 private:
  KOVHandle<KOVDbiObservable> observable_;
};

KOV_REGISTER_TIE(KOVIDftViewNameObservable, KOVDrwDetailAlias);
KOV_REGISTER_BOA(KOVIAlias, KOVDrwDetailAlias);
