#include "KOVPLMLibraries.h"

#include "KOVPLMStore.h"
#include "ties/PLMIClass.h"
#include "ties/PLMILibrary.h"

namespace {

class PLMLibraryClass : public KOVPLMComponent {
  KOV_CLASS(PLMLibraryClass, KOVPLMComponent, Component);

 public:
  using KOVPLMComponent::KOVPLMComponent;

  HRESULT AddItems(const KOVListValKOVUnicodeString& physicalIds) {
    const auto isKnown = [](const auto& id) { return static_cast<bool>(KOVPLMStore::Find(id)); };
    if (!std::ranges::all_of(physicalIds, isKnown)) return E_INVALIDARG;
    for (const KOVUnicodeString& id : physicalIds) {
      if (items_.Insert(KOVPLMStore::Find(id))) MarkChanged();
    }
    return S_OK;
  }
  KOVList<KOVIPLMComponent_var> ListItems() const { return ListOf<KOVIPLMComponent>(items_); }

 private:
  void ReleaseContent() override { items_ = {}; }

  KOVObjectSet items_;
};

class PLMLibrary : public KOVPLMComponent {
  KOV_CLASS(PLMLibrary, KOVPLMComponent, Component);

 public:
  explicit PLMLibrary(std::string_view name) : KOVPLMComponent("Library", name) {}

  HRESULT CreateClass(const KOVListValKOVUnicodeString& names,
                      const KOVListValKOVUnicodeString& values, PLMIClass_var& created,
                      std::string_view type) {
    created = nullptr;
    if (names.Size() != values.Size()) return E_INVALIDARG;
    const auto added = KOVNew<PLMLibraryClass>(type);
    for (int at = 1; at <= names.Size(); ++at) added->SetAttribute(names[at], values[at]);
    classes_.Append(added);
    MarkChanged();
    created = added;
    return S_OK;
  }
  KOVList<PLMIClass_var> ListClasses() const { return ListOf<PLMIClass>(classes_); }

  HRESULT Save() override {
    const HRESULT status = KOVAdpOpenSaveServices::Save(ListOf<KOVBaseUnknown>(classes_));
    return FAILED(status) ? status : KOVPLMComponent::Save();
  }

 private:
  KOVListValKOVBaseUnknown_var classes_;
};

}  // namespace

KOV_REGISTER_TIE(PLMIClass, PLMLibraryClass);
KOV_REGISTER_TIE(PLMILibrary, PLMLibrary);

PLMILibrary_var PLMLibraryInterfacesServices::CreateLibrary(std::string_view name) {
  return KOVNew<PLMLibrary>(name);
}

HRESULT PLMLibraryInterfacesServices::GetPhysicalID(const KOVIAdpPLMIdentificator_var& identifier,
                                                    KOVUnicodeString& physicalId) {
  if (!identifier) return E_INVALIDARG;
  physicalId = identifier->GetPhysicalID();
  return S_OK;
}
