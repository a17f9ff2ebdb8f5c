// Making 2D templates, and using them. A template is a representation whose document has a drafting
// container with a standard, and in it a root feature that owns the main object.
#pragma once

#include "KOVDftStandard.h"
#include "KOVDifTemplate.h"

KOV_HANDLES(KOVIDifTemplateMain, KOVIDifDetailTemplate, KOVIDifPLMTemplateFactory,
            KOVIDibCreatePLMTemplate, KOVIDifStdLinkManagerOwner, KOVI2DTemplateLibraryInstanciate,
            KOVIDbiViewsContainer, PLMICatalogPreview, KOVISktCatalogIntegration, KOVIUserId,
            KOVPixelImage);

/// Marks what can be the main object of a template: details, texts, tables and labels.
class KOVIDifTemplateMain : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifTemplateMain, KOVBaseUnknown);
};

/// Marks the representation of a detail template.
class KOVIDifDetailTemplate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifDetailTemplate, KOVBaseUnknown);
};

class KOVIDifPLMTemplateFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifPLMTemplateFactory, KOVBaseUnknown);

 public:
  /// Stands for whichever version of a standard is the latest. This host has one of each.
  static constexpr int kLatestVersion = -1;

  virtual HRESULT SetStandard(const KOVIDftStandard_var& standard) = 0;
  virtual HRESULT SetStandardName(const KOVUnicodeString& name, int version) = 0;
  /// A template whose main object is a copy of `source`, or which has none without a source. Its
  /// "V_Title" is the type and the alias of the copy, joined by "_" and with "_" for each colon.
  /// Null when the standard is unknown or the copy fails.
  virtual KOVBaseUnknown_var CreateTemplate(const KOVBaseUnknown_var& source) = 0;
};

class KOVDifTemplateFactories {
 public:
  static KOVIDifPLMTemplateFactory_var DifDetailTemplateFactory();
  static KOVIDifPLMTemplateFactory_var DifLabelTemplateFactory();
  static KOVIDifPLMTemplateFactory_var DifTableTemplateFactory();
  static KOVIDifPLMTemplateFactory_var DifTextTemplateFactory();
};

class KOVIDibCreatePLMTemplate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibCreatePLMTemplate, KOVBaseUnknown);

 public:
  /// A template of this object, or null.
  virtual KOVBaseUnknown_var CreatePLMTemplate(const KOVIDifPLMTemplateFactory_var& factory) = 0;
};

/// Answered by templates.
class KOVIDifStdLinkManagerOwner : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDifStdLinkManagerOwner, KOVBaseUnknown);

 public:
  virtual KOVIDftStandard_var GetLinkedStandard() = 0;
};

class KOVDifStandardAccess {
 public:
  /// The standard that a template was made for.
  static KOVIDftStandard_var GetDifStandardRep(const KOVIDifStdLinkManagerOwner_var& owner) {
    return owner ? owner->GetLinkedStandard() : nullptr;
  }
};

struct KOVDibKBENewAttributes {
  /// The attribute of a component that names a drafting standard.
  static constexpr const char* DIB_STANDARD = "DIB_STANDARD";
};

class KOVI2DTemplateLibraryInstanciate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DTemplateLibraryInstanciate, KOVBaseUnknown);

 public:
  /// Places the template in a view or detail.
  virtual HRESULT Instanciate(const KOVBaseUnknown_var& target, KOVBaseUnknown_var& instance) = 0;
};

/// Something other than a drawing in which views can be edited.
class KOVIDbiViewsContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiViewsContainer, KOVBaseUnknown);

 public:
  virtual HRESULT GetCurrentSheet(KOVBaseUnknown_var& sheet) = 0;
  virtual HRESULT GetCurrentView(KOVBaseUnknown_var& view) = 0;
};

class PLMICatalogPreview : public KOVBaseUnknown {
  KOV_INTERFACE(PLMICatalogPreview, KOVBaseUnknown);

 public:
  /// A picture of the whole object, of that many pixels.
  virtual HRESULT GetPreview(float width, float height, KOVPixelImage_var& image) = 0;
};

/// Marks the elements of a sketch that a client wants listed in catalogs.
class KOVISktCatalogIntegration : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISktCatalogIntegration, KOVBaseUnknown);
};

/// Answered by containers, whose user identifier is the name of their type.
class KOVIUserId : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUserId, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetUserId() const = 0;
};

/// The base of the extensions by which the root feature of a template answers.
class KOVDifRootFeatTemplateLibraryAccessAdapter : public KOVIDifTemplateLibraryAccess {
 public:
  HRESULT CreateRootObject(KOVBaseUnknown_var& root) override;
  HRESULT GetRootObject(KOVBaseUnknown_var& root, bool create) override;
  /// E_FAIL when the template has another main object already.
  HRESULT SetMainObject(const KOVBaseUnknown_var& object) override;
  /// E_FAIL and null while there is none.
  HRESULT GetMainObject(KOVBaseUnknown_var& object) override;

  virtual HRESULT AddAnnotation(const KOVBaseUnknown_var& annotation);
  virtual HRESULT ListAnnotations(KOVListValKOVBaseUnknown_var& annotations);

  /// Makes a copy of `source` the main object, and appends it to `clones`.
  virtual HRESULT Clone(const KOVBaseUnknown_var& source, KOVListValKOVBaseUnknown_var& clones);
  /// The copy that `Clone` takes of a detail. Only a detail template can make one.
  virtual KOVBaseUnknown_var CloneDetail(const KOVBaseUnknown_var& /*source*/) { return nullptr; }

 protected:
  HRESULT AggregateToRoot(const KOVBaseUnknown_var& object);
};
