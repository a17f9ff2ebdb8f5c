// The representations of templates, and their factories.
#include "KOVDifTemplateFactories.h"

#include "KOVFeature.h"
#include "KOVPLMStore.h"
#include "KOVQntTypes.h"
#include "KOVSessionUndo.h"
#include "ties/KOVIDifDetailTemplate.h"
#include "ties/KOVIDifStdLinkManagerOwner.h"
#include "ties/KOVIDifTemplateLibraryAccess.h"

namespace {

const KOVIType_var kStandardRepType =
    KOVGlobalFunctions::GetTypeDictionary()->AddType("DIFStandardRep");

// Stands for a template outside its document and forwards each request to the template's root
// feature. The root must not be null, because the constructor reads its type and document.
class PCCMemDIFTemplate : public PCCMemRPXRepReference {
  KOV_CLASS(PCCMemDIFTemplate, PCCMemRPXRepReference, Component);

 public:
  explicit PCCMemDIFTemplate(const KOVFeature_var& root)
      : PCCMemRPXRepReference(root->IsA(), root->Document()), root_(root) {}

  HRESULT CreateRootObject(KOVBaseUnknown_var& root) { return Root()->CreateRootObject(root); }
  HRESULT GetRootObject(KOVBaseUnknown_var& root, bool create) {
    return Root()->GetRootObject(root, create);
  }
  HRESULT SetMainObject(const KOVBaseUnknown_var& object) { return Root()->SetMainObject(object); }
  HRESULT GetMainObject(KOVBaseUnknown_var& object) { return Root()->GetMainObject(object); }

  KOVIDftStandard_var GetLinkedStandard() {
    return KOVDftStandardToolbox::GetCurrentStandard(Root());
  }

 private:
  // The forwarding methods all come through here, so that GetData() has run before the root is
  // used. The return converts the feature to the interface that its late type answers.
  KOVIDifTemplateLibraryAccess_var Root() {
    GetData();
    return root_;
  }

  KOVFeature_var root_;
};

// Adds no behaviour. It is a type of its own so that the KOVIDifDetailTemplate tie below applies
// to detail templates and not to the others.
class PCCMemDIFDetailTemplate : public PCCMemDIFTemplate {
  KOV_CLASS(PCCMemDIFDetailTemplate, PCCMemDIFTemplate, Component);

 public:
  using PCCMemDIFTemplate::PCCMemDIFTemplate;
};

/// The title of the new main object; none when the source cannot be copied.
std::optional<KOVUnicodeString> Fill(const KOVIDifTemplateLibraryAccess_var& root,
                                     const KOVBaseUnknown_var& source) {
  // Clone is called on the adapter class, so a root whose implementation does not derive from it
  // counts as a failure.
  auto* adapter = dynamic_cast<KOVDifRootFeatTemplateLibraryAccessAdapter*>(root.Get());
  KOVListValKOVBaseUnknown_var clones;
  if (adapter == nullptr || FAILED(adapter->Clone(source, clones))) return std::nullopt;
  // Lists count from 1, and a successful Clone has appended exactly one object. Clone has also
  // given it the source's alias: type "DrwTable" with alias "Table:1" gives "DrwTable_Table_1"
  // once the colons are replaced.
  KOVUnicodeString title = clones[1]->IsA() + ('_' + KOVAliasOf(clones[1]));
  std::ranges::replace(title, ':', '_');
  return title;
}

// Makes templates of one root type. The standard is kept between calls, so it has to be set before
// CreateTemplate and then serves every later template of this factory.
class KOVDifPLMTemplateFactory : public KOVIDifPLMTemplateFactory {
  KOV_CLASS(KOVDifPLMTemplateFactory, KOVIDifPLMTemplateFactory, Component);

 public:
  explicit KOVDifPLMTemplateFactory(const char* rootType) : rootType_(rootType) {}

  HRESULT SetStandard(const KOVIDftStandard_var& standard) override {
    return standard ? standard->GetName(standard_) : E_INVALIDARG;
  }
  // Takes any name unchecked; it is first put to use when CreateTemplate imports the standard.
  HRESULT SetStandardName(const KOVUnicodeString& name, int /*version*/) override {
    standard_ = name;
    return S_OK;
  }

  KOVBaseUnknown_var CreateTemplate(const KOVBaseUnknown_var& source) override {
    const KOVDocument_var document = KOVDocument::New("KOVDifTemplateDocument");
    const KOVIContainer_var container =
        KOVIFactoryOfContainers_var(document->GetCompoundContainer())
            ->CreateContainer("KOVDrwCont");
    KOVOmbPerformAfterContainerCreation(container);
    // The standard goes into the container before the root exists, so a failed import ends the
    // work before any template feature is made.
    if (FAILED(KOVDbiStandardSwitchToolbox::ImportDftStandard(container, standard_)))
      return nullptr;

    const KOVFeature_var root = KOVFeature::Create(rootType_, container);
    const KOVPLMComponent_var created =
        rootType_ == "DIFDetailTemplate"
            ? KOVPLMComponent_var(KOVNew<PCCMemDIFDetailTemplate>(root))
            : KOVPLMComponent_var(KOVNew<PCCMemDIFTemplate>(root));
    // Without a source the result is an empty template, with a standard but no main object, and
    // neither name nor title is set here.
    if (!source) return created;
    const std::optional<KOVUnicodeString> title = Fill(root, source);
    if (!title) return nullptr;
    // The name keeps the alias as it is, colons included; only the title has them replaced.
    created->SetAttribute(KOVPLMComponent::kName, KOVAliasOf(source));
    created->SetAttribute("V_Title", *title);
    return created;
  }

 private:
  // A view, not a copy, so the text must outlive the factory. The literals passed below do.
  std::string_view rootType_;
  KOVUnicodeString standard_;
};

}  // namespace

KOV_REGISTER_TIE(KOVIDifTemplateLibraryAccess, PCCMemDIFTemplate);
KOV_REGISTER_TIE(KOVIDifStdLinkManagerOwner, PCCMemDIFTemplate);
KOV_REGISTER_TIE(KOVIDifDetailTemplate, PCCMemDIFDetailTemplate);

// Each call gives a new factory, so a standard set on one does not reach another. The name must
// match a root type declared in the template catalog, and this one also selects the detail
// representation in CreateTemplate.
KOVIDifPLMTemplateFactory_var KOVDifTemplateFactories::DifDetailTemplateFactory() {
  return KOVNew<KOVDifPLMTemplateFactory>("DIFDetailTemplate");
}

KOVIDifPLMTemplateFactory_var KOVDifTemplateFactories::DifLabelTemplateFactory() {
  return KOVNew<KOVDifPLMTemplateFactory>("DIFLabelTemplate");
}

KOVIDifPLMTemplateFactory_var KOVDifTemplateFactories::DifTableTemplateFactory() {
  return KOVNew<KOVDifPLMTemplateFactory>("DIFTableTemplate");
}

// Like label and table templates, text templates get the plain PCCMemDIFTemplate and differ only
// in the type of their root.
KOVIDifPLMTemplateFactory_var KOVDifTemplateFactories::DifTextTemplateFactory() {
  return KOVNew<KOVDifPLMTemplateFactory>("DIFTextTemplate");
}
