/*
 * Answers a request to replace one colour by another by setting a single colour on the ditto as a
 * whole and switching its inheritance on. A ditto that already imposes a colour changes only if
 * that is the old colour. One that imposes none takes the new colour, except that opaque white to
 * black first asks `NeedsBlackening`, which looks at the document where the detail was drawn.
 */
#include "KOVDetails.h"
#include "KOVDftModelToolbox.h"
#include "KOVDftStandard.h"
#include "KOVDrwElementProtocols.h"
#include "KOVEnvironment.h"
#include "KOVModelEvents.h"

namespace {

using Kind = KOVVisPropertyKind;

constexpr KOVVisGeometryKind kWholeDitto = KOVVisGeometryKind::Assembly;
constexpr int kFull = 255;
constexpr int kDarkestLight = 128;

KOVColor ColorOf(int red, int green, int blue) {
  return {static_cast<unsigned char>(red), static_cast<unsigned char>(green),
          static_cast<unsigned char>(blue)};
}

/// The document in which the ditto's detail was drawn.
KOVDocument_var HomeOfDetail(const KOVI2DDitto_var& ditto) {
  const KOVISpecObject_var detail = ditto->Detail();
  if (!detail) return nullptr;
  // A detail with a reference is judged by the document of that reference, one without by its own.
  const KOVISpecObject_var source = detail->GetReference();
  const KOVILinkableObject_var drawn = source ? source : detail;
  return drawn ? drawn->GetDocument() : nullptr;
}

/// S_OK when the paper of the layout is dark or unknown, S_FALSE when it is light.
HRESULT HasDarkPaper(const KOVIContainer_var& layout) {
  const KOVIDftElementWithStandard_var root = KOVDftModelToolbox::FindDrawing(layout);
  if (!Present(root)) return E_UNEXPECTED;
  const KOVIDftStandard_var standard = root->GetStandard();
  if (!Present(standard)) return E_UNEXPECTED;
  int red = kFull;
  int green = kFull;
  int blue = kFull;
  if (FAILED(KOVDibStandardToolbox::GetImbeddedSheetColor(
          standard, KOVDibStandardToolbox::SheetKind::Working, red, green, blue))) {
    return S_OK;
  }
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
  ConvertIntRGBToIntHSL(red, green, blue, hue, saturation, lightness);
  // The limit itself counts as light: 127 gives S_OK, 128 gives S_FALSE.
  return lightness < kDarkestLight ? S_OK : S_FALSE;
}

/// S_OK when the ditto must turn black as a whole, S_FALSE when it must stay as it is.
HRESULT NeedsBlackening(const KOVI2DDitto_var& ditto) {
  const KOVDocument_var home = HomeOfDetail(ditto);
  if (!Present(home)) return E_UNEXPECTED;
  if (const KOVIContainer_var layout =
          KOV2DLLoadServices::Get2DLAppliContFromCompound(home->GetCompoundContainer())) {
    return HasDarkPaper(layout);
  }
  // Read once, at the first call that gets this far; a later change of the variable has no effect
  // in the running process.
  static const bool isLightWeightForced = KOVGetEnv("KOV_2DCLW_GEN_LA") != nullptr;
  return isLightWeightForced || KOVDfsDetailServices::IsLightWeightModeActivated() ? S_FALSE : S_OK;
}

}  // namespace

/// Recolours a ditto. It shares its elements with the other dittos of its detail, so it can only
/// impose one colour on all of them.
class KOVEDrwDetail2DSubstituteColor : public KOVE2DSubstituteColorAdapter {
  KOV_CLASS(KOVEDrwDetail2DSubstituteColor, KOVE2DSubstituteColorAdapter, CachedExtension,
            "DrwDetail");

 public:
  HRESULT SubstituteColor(int oldRed, int oldGreen, int oldBlue, int oldAlpha, int newRed,
                          int newGreen, int newBlue, int newAlpha) override {
    const KOVIVisProperties_var properties = GetImpl();
    const KOVI2DDitto_var ditto = GetImpl();
    if (!Present(properties) || !Present(ditto)) return E_UNEXPECTED;
    KOVVisPropertiesValues current;
    if (!Succeeded(properties->GetVisProperties(current, Kind::Inheritance, kWholeDitto)) ||
        !Succeeded(properties->GetVisProperties(current, Kind::Color, kWholeDitto)) ||
        !Holds(current.inheritance && current.color)) {
      return E_UNEXPECTED;
    }

    const KOVColor from = ColorOf(oldRed, oldGreen, oldBlue);
    const KOVColor to = ColorOf(newRed, newGreen, newBlue);
    const bool imposesColor = current.inheritance == true;
    // A ditto that imposes red ends here when white is to be replaced, with S_OK and no change.
    if (imposesColor && current.color != from) return S_OK;
    // The alphas matter only for this test. With both at 255 white to black may be held back
    // below; with either at 128 the ditto is recoloured without that question.
    const bool whiteToBlack = from == ColorOf(kFull, kFull, kFull) && to == KOVColor{} &&
                              oldAlpha == kFull && newAlpha == kFull;
    if (!imposesColor && whiteToBlack) {
      const HRESULT needed = NeedsBlackening(ditto);
      // S_FALSE means that the ditto keeps its look, which is a success for the caller and so
      // becomes S_OK; a failure is passed on as it is.
      if (needed != S_OK) return FAILED(needed) ? needed : S_OK;
    }

    const KOVVisPropertiesValues wanted{.color = to, .inheritance = true};
    // Inheritance is written only when it was off, yet the loop below announces both kinds in
    // either case.
    if (!imposesColor) properties->SetVisProperties(wanted, Kind::Inheritance, kWholeDitto);
    properties->SetVisProperties(wanted, Kind::Color, kWholeDitto);
    for (const Kind kind : {Kind::Color, Kind::Inheritance}) {
      KOVDibVisuEventsToolbox::DispatchModifyVisProperties(this, kWholeDitto, kind, wanted);
    }
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVI2DSubstituteColor, KOVEDrwDetail2DSubstituteColor);
