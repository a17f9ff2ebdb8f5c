// What the product data knows about a document, and access to a part's boundary representation.
#pragma once

#include "KOVDocument.h"
#include "KOVPLMRepresentations.h"

KOV_HANDLES(KOVIBRepModeCont, KOVIBRepAccess, KOVIHVBObject);

class KOVOmbRepRefSessionService {
 public:
  /// Null for a document that is not in the product data.
  KOVIPLMComponent_var GetRepReference(const KOVDocument_var& document) const;
};

class KOVOmbDocServices {
 public:
  /// The attribute of a representation that names its release set.
  static constexpr const char* kReleaseSet = "ReleaseSet";

  /// Whether the document belongs to one. E_FAIL when it is not in the product data.
  static HRESULT KOVOmbGetDocumentReleaseSet(const KOVDocument_var& document, bool& releaseSet);
};

/// The container of a part, while the part is loaded in B-rep mode.
class KOVIBRepModeCont : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIBRepModeCont, KOVBaseUnknown);
};

class KOVBRepModeServices {
 public:
  static HRESULT GetKOVIBRepModeCont(const KOVDocument_var& document, KOVIBRepModeCont** container);
};

/// A cell of a solid modeler.
class KOVIHVBObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIHVBObject, KOVBaseUnknown);

 public:
  virtual unsigned GetTag() const = 0;
};

/// A cell, with the feature that made it. The parts of this host have no cells, so only the objects
/// of a client answer it.
class KOVIBRepAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIBRepAccess, KOVBaseUnknown);

 public:
  virtual KOVISpecObject_var GetFeature() const = 0;
  virtual KOVIHVBObject_var GetCell() const = 0;
};
