// Catalogs: trees of chapters, whose descriptions point at objects and carry keyword values.
#pragma once

#include <variant>

#include "KOVPLMComponents.h"
#include "KOVQntParameters.h"

KOV_HANDLES(PLMICLGChapterBase, PLMICLGChapter, PLMICLGDescription, PLMICLGCatalogServices,
            PLMICatalogIntegration, KOVILinkableObject);

/// An attribute of a type of component.
class KOVAttributeInfos {
 public:
  KOVAttributeInfos(KOVIType_var type, std::string_view name)
      : type_(std::move(type)), name_(name) {}

  const KOVIType_var& Type() const { return type_; }
  const KOVUnicodeString& Name() const { return name_; }
  /// This host translates no names.
  const KOVUnicodeString& GetNLSName() const { return name_; }

 private:
  KOVIType_var type_;
  KOVUnicodeString name_;
};

struct PLMPSIAttrInfos {
  KOVIType_var type;
  KOVUnicodeString name;
  KOVUnicodeString nlsName;
};

/// The value that an attribute of a new component is to have.
struct PLMPSIAttrValuation {
  PLMPSIAttrInfos attribute;
  KOVIValue_var value;
};

class KOVPLMTypeServices {
 public:
  /// The type as the knowledge engine knows it.
  static HRESULT GetZvoTypeFromAdpType(const KOVIAdpType_var& type, KOVIType_var& knowledgeType);
};

class KOVQntPLMTypeAttrServices {
 public:
  /// A component of this host takes a text under any name.
  static HRESULT FindAttribute(const KOVIType_var& type, std::string_view name,
                               std::optional<KOVAttributeInfos>& attribute);
};

/// Marks the objects that are made to be listed in catalogs.
class PLMICatalogIntegration : public KOVBaseUnknown {
  KOV_INTERFACE(PLMICatalogIntegration, KOVBaseUnknown);
};

class PLMICLGDescription : public KOVBaseUnknown {
  KOV_INTERFACE(PLMICLGDescription, KOVBaseUnknown);

 public:
  using Value = std::variant<std::monostate, double, KOVUnicodeString>;

  /// Null once the item is gone.
  virtual KOVBaseUnknown_var GetItem() const = 0;
  virtual Value GetKeywordValue(const KOVUnicodeString& name) const = 0;
  /// Both answer E_INVALIDARG for a keyword that the chapter has not declared.
  virtual HRESULT SetKeywordValue(const KOVUnicodeString& name, double value) = 0;
  virtual HRESULT SetKeywordValue(const KOVUnicodeString& name, const KOVUnicodeString& value) = 0;
};

/// A component, which is saved together with all the chapters below it.
class PLMICLGChapterBase : public KOVBaseUnknown {
  KOV_INTERFACE(PLMICLGChapterBase, KOVBaseUnknown);

 public:
  virtual HRESULT CreateSubChapter(const KOVList<PLMPSIAttrValuation>& valuations,
                                   PLMICLGChapter_var& chapter) = 0;
  virtual KOVList<PLMICLGChapter_var> ListSubChapters() const = 0;
};

class PLMICLGChapter : public PLMICLGChapterBase {
  KOV_INTERFACE(PLMICLGChapter, PLMICLGChapterBase);

 public:
  /// What `AddKeyword` answers for a name that the chapter has already.
  static constexpr HRESULT kKeywordExists = 52;

  struct Keyword {
    KOVUnicodeString name;
    KOVUnicodeString qualifiedName;
    KOVUnicodeString comment;
  };

  virtual HRESULT AddKeyword(const KOVUnicodeString& name, const KOVUnicodeString& qualifiedName,
                             const KOVUnicodeString& comment) = 0;
  virtual KOVList<PLMICLGChapter::Keyword> ListKeywords() const = 0;
  virtual HRESULT CreateDescription(const KOVILinkableObject_var& item,
                                    PLMICLGDescription_var& description) = 0;
  virtual KOVList<PLMICLGDescription_var> ListDescriptions() const = 0;
  /// Ends a series of changes with a check: E_FAIL when a description has lost its item.
  virtual HRESULT Finish() = 0;
};

class PLMICLGCatalogServices : public KOVBaseUnknown {
  KOV_INTERFACE(PLMICLGCatalogServices, KOVBaseUnknown);

 public:
  /// During a batch, catalog browsers need not follow each change. This host has none.
  enum Mode { kBatch = 0, kInteractive = 1 };

  virtual void SetMode(int mode) = 0;
  virtual int GetMode() const = 0;
  /// The top chapter of a new catalog.
  virtual PLMICLGChapter_var CreateCatalog(std::string_view name) = 0;
};

PLMICLGCatalogServices_var PLMEGetCatalogServices();
