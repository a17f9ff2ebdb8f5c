#include "KOVDrwSheetForCCPAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVDrwCCP.h"

int KOVDrwSheetForCCPAdapter::BoundaryExtract(Objects& boundary, const Objects* objects,
                                              const KOVFormat* format) const {
  if (KOVDibPrivateSheetServices::IsAHiddenSheet(GetImpl())) {
    boundary.RemoveAll();
    return 1;
  }
  const int result = ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);
  const KOVISpecObject_var feature = GetImpl();
  const KOVISheet_var sheet = GetImpl();
  if (format == nullptr || !ccp::Matches(format, GetNativeCCPFormat()) || !feature || !sheet ||
      KOVSpecIsClipSource(feature->GetFeatContainer())) {
    return result;
  }
  for (const KOVICutAndPastable_var view : sheet->GetViewList()) {
    if (!Present(view)) return 0;
    view->BoundaryExtract(boundary, objects, format);
    DoPostProcessViewBoundaryExtract(view, boundary, objects, format, result);
  }
  return result;
}
