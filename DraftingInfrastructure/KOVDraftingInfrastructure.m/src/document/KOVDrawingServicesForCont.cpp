/*
 * Forwards the services of a drafting container to the drawing found from that container, looked
 * up again on each call. Without a drawing, pointer getters return null, parameter calls return
 * E_FAIL and setting the converter does nothing. The standard's name is read from the container
 * itself, and a standard is imported only when there is no drawing.
 */
#include "KOVDftStandard.h"
#include "KOVDrawingServicesAdapter.h"

/// The services of a drafting container are those of its drawing. Only the standard is its own.
class KOVDrawingServicesForCont : public KOVIDrawingServices {
  KOV_CLASS(KOVDrawingServicesForCont, KOVIDrawingServices, DataExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  KOVHLRComputer* GetHlrMotor() override {
    const KOVIDrawingServices_var drawing = FindDrawing();
    return drawing ? drawing->GetHlrMotor() : nullptr;
  }

  KOVDrwCoordConverter* GetCoordConverter() override {
    const KOVIDrawingServices_var drawing = FindDrawing();
    return drawing ? drawing->GetCoordConverter() : nullptr;
  }

  void SetCoordConverter(const KOVDrwCoordConverter* converter) override {
    if (const KOVIDrawingServices_var drawing = FindDrawing())
      drawing->SetCoordConverter(converter);
  }

  HRESULT GetParameter(const KOVUnicodeString& key, KOVBaseUnknown** value) override {
    const KOVIDrawingServices_var drawing = FindDrawing();
    return drawing ? drawing->GetParameter(key, value) : E_FAIL;
  }

  HRESULT SetParameter(const KOVUnicodeString& key, const KOVBaseUnknown_var& value) override {
    const KOVIDrawingServices_var drawing = FindDrawing();
    return drawing ? drawing->SetParameter(key, value) : E_FAIL;
  }

  KOVUnicodeString GetStandardName() override { return StandardNameOf(GetImpl()).value_or(""); }

  void SetStandard(const KOVUnicodeString& name) override {
    // A container that has a drawing ignores the request, and the caller is not told.
    if (FindDrawing()) return;
    const KOVIContainer_var container = GetImpl();
    if (!container) {
      Report("Unable to retrieve KOVIContainer");
    } else if (KOVDbiStandardSwitchToolbox::CheckStdCanBeImported(container, name) == S_OK) {
      // Reached only when the check answers exactly S_OK; any other code, even another success
      // code, skips the import.
      KOVDbiStandardSwitchToolbox::ImportDftStandard(container, name);
    }
  }

 private:
  // Nothing is cached, so a drawing that appears or goes away later is noticed.
  KOVIDrawingServices_var FindDrawing() const {
    const KOVIContainer_var container = GetImpl();
    return Present(container) ? KOVDftModelToolbox::FindDrawing(container) : nullptr;
  }
};

KOV_REGISTER_BOA(KOVIDrawingServices, KOVDrawingServicesForCont);
