// Representation references: the components that hold a document.
#pragma once

#include "KOVPLMComponents.h"

KOV_HANDLES(KOVIPsiRepresentationReference, KOVIPLMNavRepReference, PLMIRepReference,
            PLMIRepReferenceDataAccess, KOVIPsiRepRefDataAccess, KOVIPsiRepRefApplicativeDataAccess,
            KOVIPsiRepresentationLoadMode, KOVIOmbRepRefLoadingModeAccess, KOVIVBExtension);

class KOVIPsiRepresentationReference : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPsiRepresentationReference, KOVBaseUnknown);

 public:
  /// The late type of its document, such as "KOVDrawing". Asking loads nothing.
  virtual KOVUnicodeString GetDataType() const = 0;
};

namespace KOV {
enum class PLMRepReferenceKind {
  /// Belongs to the one father under which it was created.
  Aggregated = 0,
  /// Stands alone, and may have any number of instances.
  Shared = 1,
};
}  // namespace KOV

class PLMIRepReference : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIRepReference, KOVBaseUnknown);

 public:
  virtual KOV::PLMRepReferenceKind GetKind() const = 0;
};

/// The document of a representation, which is loaded if need be.
class PLMIRepReferenceDataAccess : public KOVBaseUnknown {
  KOV_INTERFACE(PLMIRepReferenceDataAccess, KOVBaseUnknown);

 public:
  virtual KOVBaseUnknown_var GetData() = 0;
};

/// The same for the product-structure services.
class KOVIPsiRepRefDataAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPsiRepRefDataAccess, KOVBaseUnknown);

 public:
  virtual KOVBaseUnknown_var GetData() = 0;
};

class KOVIPsiRepRefApplicativeDataAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPsiRepRefApplicativeDataAccess, KOVBaseUnknown);

 public:
  /// Loads the document. E_FAIL and null when it has no container of that name.
  virtual HRESULT RetrieveApplicativeContainer(std::string_view name,
                                               KOVIContainer_var& container) = 0;
};

/// A representation reference as the navigation of a product meets it.
class KOVIPLMNavRepReference : public KOVIPsiRepRefApplicativeDataAccess {
  KOV_INTERFACE(KOVIPLMNavRepReference, KOVIPsiRepRefApplicativeDataAccess);
};

/// How much of a representation's document is at hand.
enum class KOVRepLoadMode { Visualization = 1, BRep = 2, Edit = 3 };

class KOVIPsiRepresentationLoadMode : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPsiRepresentationLoadMode, KOVBaseUnknown);

 public:
  /// Loads the representation in that mode.
  virtual HRESULT ChangeLoadingMode(KOVRepLoadMode mode) = 0;
};

class KOVIOmbRepRefLoadingModeAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOmbRepRefLoadingModeAccess, KOVBaseUnknown);

 public:
  /// "Visualization_Mode", "PartBRep_Mode" or "Edit_Mode".
  virtual KOVUnicodeString GetLoadingModeName() const = 0;
};

/// Leads a script from a representation to the automation object of its content.
class KOVIVBExtension : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIVBExtension, KOVBaseUnknown);

 public:
  virtual HRESULT GetAutomationObject(const KOVBaseUnknown_var& object, void** automation) = 0;
};
