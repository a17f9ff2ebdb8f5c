#pragma once

#include "KOVModelEvents.h"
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

/// Tells the viewers of `view` of a sub-sketch just made in it. Reports a missing one.
inline HRESULT AnnounceSubSketch(const KOVISpecObject_var& view,
                                 const KOVBaseUnknown_var& subSketch,
                                 const KOVHere& where = KOVHere::current()) {
  if (!Present(view, "NULL handler", where) || !Present(subSketch, "NULL handler", where)) {
    return E_UNEXPECTED;
  }
  KOVDibVisuEventsToolbox::DispatchCreate(subSketch, view);
  return S_OK;
}

/// The attributes of a feature that has the key. Reports a failure and gives null.
inline KOVISpecAttrAccess_var AttributesWith(KOVAttr key, const KOVBaseUnknown* feature,
                                             const KOVHere& where = KOVHere::current()) {
  KOVISpecAttrAccess_var attributes = feature->GetImpl();
  return Present(attributes && attributes->HasKey(key), "NULL handler", where) ? attributes
                                                                               : nullptr;
}

inline HRESULT UnexpectedUnless(bool done) { return done ? S_OK : E_UNEXPECTED; }
