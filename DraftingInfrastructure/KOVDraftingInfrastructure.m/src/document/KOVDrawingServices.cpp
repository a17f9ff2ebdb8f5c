/*
 * Gives a drawing root one KOVHLRComputer, made on first request; all but the standard setter and
 * state hook otherwise comes from the adapter.
 */
#include "KOVDrawingServicesAdapter.h"
#include "ties/KOVIDrawingServices.h"

/// The services of a drawing root.
class KOVDrawingServices : public KOVDrawingServicesAdapter {
  KOV_CLASS(KOVDrawingServices, KOVBaseUnknown, DataExtension, "DrwDrawing");

 public:
  KOVHLRComputer* GetHlrMotor() override { return computer_ ? &*computer_ : &computer_.emplace(); }

  void SetStandard(const KOVUnicodeString& /*name*/) override {}

  void OnServicesStateChange(ComponentState to) override {
    // Pointers handed out by GetHlrMotor end here.
    if (to == ComponentState::Unbound) computer_.reset();
  }

 private:
  std::optional<KOVHLRComputer> computer_;
};

KOV_REGISTER_TIE(KOVIDrawingServices, KOVDrawingServices);
