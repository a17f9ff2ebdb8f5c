#pragma once

#include "KOVDetails.h"
#include "KOVDrwDressUp.h"

/// Moves an annotation or a picture into a detail. A ditto takes in neither.
inline HRESULT AttachToDetail(const KOVIDbiPrivateViewElt_var& element,
                              const KOVI2DDetail_var& detail) {
  return Present(element) && Present(detail) ? element->AttachToView(detail) : E_UNEXPECTED;
}
