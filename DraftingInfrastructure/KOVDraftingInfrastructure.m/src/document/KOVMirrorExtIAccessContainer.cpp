/*
 * Hands out the containers that belong to a mirror container. The drafting container comes from
 * KOVDftMirrorContToolbox, and the geometry container from the mirror's own KOVITriContAccess. The
 * remaining queries go through Forward, which first calls GetDrwContainer and then puts the same
 * question to the drafting container it found. The caller's output is cleared before the search,
 * so a failed search leaves null there and not an old pointer.
 */
#include "KOVDftMirrorContToolbox.h"
#include "KOVDrwContainers.h"

namespace {

// The default argument is evaluated at the call, so a bad output is reported for the calling
// method and not for this helper.
template <class T>
bool ClearOutput(T** output, const KOVHere& where = KOVHere::current()) {
  if (!Present(output, "", where)) return false;
  *output = nullptr;
  return true;
}

}  // namespace

/// A mirror has a geometry container of its own; its other companions are its drafting container's.
class KOVMirrorExtIAccessContainer : public KOVIDrwAccessContainer {
  KOV_CLASS(KOVMirrorExtIAccessContainer, KOVIDrwAccessContainer, DataExtension,
            "KOVDrwMirrorCont");

 public:
  HRESULT GetDrwContainer(const IID& identity, void** container) override {
    if (!ClearOutput(container)) return E_UNEXPECTED;
    return KOVDftMirrorContToolbox::GetAssociatedDrwCont(GetImpl(), identity, container);
  }

  HRESULT GetHVBContainer(const IID& identity, void** container) override {
    if (!ClearOutput(container)) return E_UNEXPECTED;
    const KOVITriContAccess_var access = GetImpl();
    if (!access) {
      KOVErrorLog::Write(
          ">>>FATAL ERROR in KOVMirrorExtIAccessContainer::GetHVBContainer: cant retrieve "
          "KOVITriContAccess on a KOVDrwMirrorCont\n");
      return E_FAIL;
    }
    // GetAssociationFromStructure demands all three outputs, so the features and the B-rep are
    // fetched here although just the geometry is used.
    KOVIContainer_var features;
    KOVIContainer_var geometry;
    KOVIContainer_var brep;
    const HRESULT status =
        access->GetAssociationFromStructure(features.Out(), geometry.Out(), brep.Out());
    // S_FALSE passes this test with the geometry still null, which is why the pointer is tested as
    // well before it is handed out.
    if (FAILED(status)) return status;
    return geometry ? HandOut(geometry, identity, container) : E_FAIL;
  }

  HRESULT GetY1AnnContainer(const IID& identity, void** container) override {
    return Forward("GetY1AnnContainer", &KOVIDrwAccessContainer::GetY1AnnContainer, identity,
                   container);
  }

  HRESULT GetY1GeoContainer(const IID& identity, void** container) override {
    return Forward("GetY1GeoContainer", &KOVIDrwAccessContainer::GetY1GeoContainer, identity,
                   container);
  }

  HRESULT GetDefaultContainer(const IID& identity, void** container) override {
    return Forward("GetDefaultContainer", &KOVIDrwAccessContainer::GetDefaultContainer, identity,
                   container);
  }

  HRESULT GetY1ImportContainer(NORVAEntity* entity, KOVIContainer** container) override {
    return Forward("GetY1ImportContainer", &KOVIDrwAccessContainer::GetY1ImportContainer, entity,
                   container);
  }

 private:
  // The operation is a pointer to a member of the interface, called on the drafting container and
  // not on this object. Request and Output are deduced, so one body serves both the queries by IID
  // and the one by entity.
  template <class Operation, class Request, class Output>
  HRESULT Forward(const std::string& name, Operation operation, const Request& request,
                  Output** container) {
    if (!ClearOutput(container)) return E_UNEXPECTED;
    KOVIDrwAccessContainer_var drafting;
    const HRESULT status = GetDrwContainer(drafting.Id(), drafting.Out());
    if (SUCCEEDED(status)) return (*drafting.*operation)(request, container);
    KOVErrorLog::Write(">>> FATAL ERROR in KOVMirrorExtIAccessContainer::" + name +
                       ": cant retrieve the KOVDRWCont\n");
    return status;
  }
};

KOV_REGISTER_BOA(KOVIDrwAccessContainer, KOVMirrorExtIAccessContainer);
