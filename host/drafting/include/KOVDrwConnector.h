// Connectors, and the synchronisation of the links that drafting features keep to 3D data.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwConnector, KOVIDbiSynchronizableObject);

using KOVListValKOVISpecAttrKey_var = KOVList<KOVISpecAttrKey_var>;

/// Ties an annotation or a constraint to 3D data. Its late type is "DrwConnector", and its links
/// are the external attributes "CntrFeatLink", "CntrGeomLink" and "CntrToolLink".
class KOVIDrwConnector : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwConnector, KOVBaseUnknown);

 public:
  /// The 3D geometry; null without one, and while it is unloaded or deleted.
  virtual KOVBaseUnknown_var GetGeometry() const = 0;
};

/// A new connector without a father and without links.
KOVIDrwConnector_var KOVCreateDrwConnector(const KOVIContainer_var& container);

/// Answered by the features whose external links the host keeps in step with their targets.
class KOVIDbiSynchronizableObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiSynchronizableObject, KOVBaseUnknown);

 public:
  virtual KOVListValKOVISpecAttrKey_var ListSynchronizableKeys() = 0;
  /// Synchronises each listed attribute that holds a link, and answers the first failure.
  virtual HRESULT SynchronizeAttributes() = 0;
  virtual HRESULT SynchronizeAttribute(KOVISpecAttrKey* key) = 0;
};

class KOVDbiExtISynchronizableObjectAdapter : public KOVIDbiSynchronizableObject {
 public:
  HRESULT SynchronizeAttributes() override;

 protected:
  /// Appends the key of that attribute; E_FAIL when the feature has none of that name.
  HRESULT ExtractKey(std::string_view name, KOVListValKOVISpecAttrKey_var& keys) const;
};
