#include "ties/KOVIDftDittoServices.h"

/// What a client may ask of a ditto. A detail answers E_FAIL to all of it.
class KOVDftDittoServicesExt : public KOVBaseUnknown {
  KOV_CLASS(KOVDftDittoServicesExt, KOVBaseUnknown, CodeExtension, "DrwDetail");

 public:
  HRESULT VisitDittoChildren(KOVIVisitor* visitor) {
    return Ask(KOVDbiDittoServices::VisitDittoChildren, visitor);
  }
  HRESULT VisitTrueDittoChildren(KOVIVisitor* visitor) {
    return Ask(KOVDbiDittoServices::VisitTrueDittoChildren, visitor);
  }
  HRESULT GetDittoChildrenList(const KOVIUnknownList_var& children) {
    return Ask(KOVDbiDittoServices::GetDittoChildrenList, children);
  }
  HRESULT GetTrueDittoChildrenList(const KOVIUnknownList_var& children) {
    return Ask(KOVDbiDittoServices::GetTrueDittoChildrenList, children);
  }

 private:
  template <class Service, class Argument>
  HRESULT Ask(Service service, const Argument& argument) const {
    const KOVI2DDitto_var ditto = GetImpl();
    return ditto ? service(ditto, argument) : E_FAIL;
  }
};

KOV_REGISTER_TIE(KOVIDftDittoServices, KOVDftDittoServicesExt);
