// The components of the product data, their identifiers, and what keeps them loaded.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIPLMComponent, KOVIAdpPLMIdentificator, KOVIAdpType, KOVIAdpEnvironment,
            KOVIPLMComponentsSet, KOVIContainer);

/// Names a component, whether it is loaded or not. A component has one identifier, so handles on
/// identifiers may be compared.
class KOVIAdpPLMIdentificator : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAdpPLMIdentificator, KOVBaseUnknown);

 public:
  /// 32 hexadecimal digits, never given twice.
  virtual const KOVUnicodeString& GetPhysicalID() const = 0;
  virtual HRESULT IsSameAs(const KOVIAdpPLMIdentificator_var& other, bool& same) const = 0;
};

/// The type of a component in the product data, such as "Drawing".
class KOVIAdpType : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAdpType, KOVBaseUnknown);

 public:
  virtual const KOVUnicodeString& GetName() const = 0;
};

/// The working environment in which components are created. This host has a single one, so a null
/// environment is as good as any.
class KOVIAdpEnvironment : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAdpEnvironment, KOVBaseUnknown);
};

enum class KOVPLMSaveStatus { New, Saved, Changed };

class KOVIPLMComponent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMComponent, KOVBaseUnknown);

 public:
  virtual KOVIAdpPLMIdentificator_var GetAdpID() const = 0;
  virtual KOVIAdpType_var GetAdpType() const = 0;
  virtual KOVPLMSaveStatus GetSaveStatus() const = 0;

  /// The names of the attributes, in the order in which they were first valued.
  virtual KOVListValKOVUnicodeString ListAttributes() const = 0;
  /// Empty for an attribute without a value.
  virtual KOVUnicodeString GetAttribute(std::string_view name) const = 0;
  virtual void SetAttribute(std::string_view name, std::string_view value) = 0;
};

/// Answered by an object that is made of components.
class KOVIPLMComponentsSet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMComponentsSet, KOVBaseUnknown);

 public:
  /// Appends them.
  virtual HRESULT ListPLMComponents(KOVList<KOVIPLMComponent_var>& components) = 0;
};

/// Keeps components loaded for as long as it holds them.
class KOVOmbLifeCycleRootsBag {
 public:
  KOVOmbLifeCycleRootsBag() = default;
  KOVOmbLifeCycleRootsBag(const KOVOmbLifeCycleRootsBag&) = delete;
  KOVOmbLifeCycleRootsBag& operator=(const KOVOmbLifeCycleRootsBag&) = delete;
  ~KOVOmbLifeCycleRootsBag() { RemoveAll(); }

  /// Any other object is merely kept alive. S_FALSE when it is there already, E_INVALIDARG for
  /// null.
  HRESULT InsertRoot(const KOVBaseUnknown_var& root);
  void RemoveAll();

  const KOVListValKOVBaseUnknown_var& GetRoots() const { return roots_.List(); }

 private:
  KOVObjectSet roots_;
};

class KOVPLMComponentInterfacesServices {
 public:
  /// The representation that holds a feature, container or document; a component is its own.
  /// E_FAIL and null for an object that is not in the product data.
  static HRESULT GetPLMComponentOf(const KOVBaseUnknown_var& object,
                                   KOVIPLMComponent_var& component);
};

class KOVPLMApplicativeContainerServices {
 public:
  /// The container of that name in a representation's document, which is loaded if need be.
  static KOVIContainer_var Retrieve(const KOVIPLMComponent_var& component, std::string_view name);
};

class KOVAdpOpenSaveServices {
 public:
  /// E_INVALIDARG, and nothing saved, when one of the objects is no component.
  static HRESULT Save(const KOVListValKOVBaseUnknown_var& components);
};
