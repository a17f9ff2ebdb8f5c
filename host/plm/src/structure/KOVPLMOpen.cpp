#include "KOVPLMOpen.h"

#include "KOVProductComponents.h"
#include "ties/KOVIWSPPVS.h"
#include "ties/KOVIWSPPVSResult.h"

namespace {

/// A filter, which is its own result.
class PLMWspSpecPVS : public KOVPLMComponent {
  KOV_CLASS(PLMWspSpecPVS, KOVPLMComponent, Component);

 public:
  PLMWspSpecPVS(const KOVIPLMComponent& root, std::string_view name,
                const KOVListValKOVIPLMComponent_var& selection)
      : KOVPLMComponent("Filter", name), root_(root.GetAdpID()) {
    for (const KOVIPLMComponent_var& component : selection) {
      if (component) selection_.Append(component->GetAdpID());
    }
  }

  KOVIAdpPLMIdentificator_var GetFilteredProduct() const { return root_; }
  KOVIWSPPVSResult_var GetResult() const { return this; }

  HRESULT GetResults(KOVList<KOVIAdpPLMIdentificator_var>& selection) const {
    for (const KOVIAdpPLMIdentificator_var& identifier : selection_) {
      if (KOVPLMStore::Find(identifier)) selection.Append(identifier);
    }
    return S_OK;
  }

 private:
  KOVIAdpPLMIdentificator_var root_;
  KOVList<KOVIAdpPLMIdentificator_var> selection_;
};

class KOVPLMEditorRoots : public KOVIPLMEditorRoots {
  KOV_CLASS(KOVPLMEditorRoots, KOVIPLMEditorRoots, Component);

 public:
  void SetRoots(const KOVListValKOVIPLMComponent_var& roots) override { roots_ = roots; }
  const KOVListValKOVIPLMComponent_var& GetRoots() const override { return roots_; }

 private:
  KOVListValKOVIPLMComponent_var roots_;
};

class KOVPLMOpenService : public KOVIPLMOpen {
  KOV_CLASS(KOVPLMOpenService, KOVIPLMOpen, Component);

 public:
  HRESULT Open(const KOVListValKOVIPLMComponent_var& components,
               const KOVListValKOVIPLMComponent_var& roots,
               const KOVRPXNavOpenParameters& /*parameters*/,
               KOVListValKOVBaseUnknown_var& opened) override {
    KOVListValKOVBaseUnknown_var wanted;
    wanted.AppendAll(components);
    wanted.AppendAll(roots);
    for (const KOVProductInstance_var& instance : ListOf<KOVProductInstance>(components)) {
      wanted.Append(instance->Reference());
    }
    opened.AppendAll(KOVObjectSet(wanted));
    return wanted.Locate(static_cast<const KOVBaseUnknown*>(nullptr)) == 0 ? S_OK : E_FAIL;
  }

  HRESULT OpenEditors(const KOVList<KOVIPLMEditorRoots_var>& contents,
                      KOVList<KOVFrmEditor_var>& editors) override {
    HRESULT result = S_FALSE;
    for (const KOVIPLMEditorRoots_var& content : contents) {
      if (!content || content->GetRoots().Size() != 1) return E_INVALIDARG;
      const KOVProductReference_var root = content->GetRoots()[1];
      if (!root) return E_INVALIDARG;
      if (const KOVFrmEditor_var editor = root->OpenEditor()) {
        editors.Append(editor);
        result = S_OK;
      }
    }
    return result;
  }
};

}  // namespace

KOV_REGISTER_TIE(KOVIWSPPVS, PLMWspSpecPVS);
KOV_REGISTER_TIE(KOVIWSPPVSResult, PLMWspSpecPVS);

KOVIPLMComponent_var KOVProductStructure::CreateFilter(
    const KOVIPLMComponent_var& root, std::string_view name,
    const KOVListValKOVIPLMComponent_var& selection) {
  return Is<KOVProductReference>(root) ? KOVNew<PLMWspSpecPVS>(*root, name, selection) : nullptr;
}

KOVIPLMOpen_var KOVPLMServices::GetOpenServices() {
  static const KOVBaseUnknown_var service = KOVNew<KOVPLMOpenService>();
  return service;
}

KOVIPLMEditorRoots_var KOVPLMServices::CreatePLMEditorRoots() {
  return KOVNew<KOVPLMEditorRoots>();
}
