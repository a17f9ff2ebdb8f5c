#pragma once

#include "KOVSpecObject.h"

/// A new feature without a father, in the container of `neighbour`. Reports a failure and gives
/// null.
inline KOVBaseUnknown_var NewSubSketchFeature(std::string_view startup,
                                              const KOVISpecObject_var& neighbour,
                                              const KOVHere& where = KOVHere::current()) {
  if (!Present(neighbour, "NULL handler", where)) return nullptr;
  const KOVIContainer_var container = neighbour->GetFeatContainer();
  if (!Present(container, "NULL handler", where)) return nullptr;
  KOVISpecObject_var feature;
  const KOVOsmSUHandler handler(startup, "", "DraftSubSketchCatalog.feat");
  if (!Succeeded(handler.Instanciate(feature, container), "", where)) return nullptr;
  return Present(feature, "NULL handler", where) ? feature.Impl() : nullptr;
}

/// The attributes of a feature that has the key. Reports a failure and gives null.
inline KOVISpecAttrAccess_var AttributesWith(KOVAttr key, const KOVBaseUnknown* feature,
                                             const KOVHere& where = KOVHere::current()) {
  KOVISpecAttrAccess_var attributes = feature->GetImpl();
  return Present(attributes && attributes->HasKey(key), "NULL handler", where) ? attributes
                                                                               : nullptr;
}

inline HRESULT UnexpectedUnless(bool done) { return done ? S_OK : E_UNEXPECTED; }
