/*
 * Answers which drafting standards and sheet styles exist, creates drawing representations, and
 * leads from an object to its drawing or its representation. Creation takes two steps: the
 * standard, style and orientation become a content parameter, and only a complete one goes to the
 * representation factory, together with the type, the environment and the attributes. The variant
 * with a scale adds one enumerated attribute to that path. The class keeps no fields, so its calls
 * do not depend on one another. Creation reports failure by a null result, not by a code.
 */
#include <array>

#include "KOVDfsPLMComponentsToolbox.h"
#include "KOVDftPLMServices.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDrwRepRefFactory.h"
#include "ties/KOVIDftDrawingPLMServices.h"
#include "ties/KOVIDrwDrawingPLMServices.h"

namespace {

// The scale names that NewDrawingRepWithScale accepts; a name outside the list is refused before
// the standard is even read.
constexpr std::array<std::string_view, 4> kScales{"NormalScale", "LargeScale", "ExtraLargeScale",
                                                  "SmallScale"};

/// Empty when the standard is unknown, or refuses the style or the orientation.
std::optional<KOVDFTDataInitParam> ChooseContent(const KOVUnicodeString& standard,
                                                 const KOVUnicodeString& sheetStyle,
                                                 unsigned orientation) {
  const KOVIDftStdProvider_var provider = KOVDftStdProviderFactory::CreateXMLStdProvider(standard);
  KOVDFTDataInitParam content;
  if (!provider || FAILED(content.InitializeDFTDataInitParam(provider, sheetStyle))) {
    return std::nullopt;
  }
  // With KOVDftOrientationOfStyle the content keeps the orientation that came with the style.
  // Otherwise the requested one is set on top, which is why the style has to be loaded first.
  if (orientation == KOVDftOrientationOfStyle) return content;
  // Whatever is not portrait counts as landscape here, so the range must have been checked before:
  // both creators refuse values above KOVDftLandscape.
  const KOVSheetOrientation wanted = orientation == KOVDftPortrait ? KOVSheetOrientation::Portrait
                                                                   : KOVSheetOrientation::Landscape;
  if (FAILED(content.SetDrwSheetOrientationParam(wanted))) return std::nullopt;
  return content;
}

// Builds the V_Scale attribute as a value of the enumerated type V_ScaleEnum. Null when the
// factory, the dictionary or the type is absent, which makes the caller give up the creation.
KOVIQntParm_var ScaleAttribute(const KOVUnicodeString& scale) {
  const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
  const KOVITypeDictionary_var dictionary = KOVGlobalFunctions::GetTypeDictionary();
  if (!Present(factory) || !Present(dictionary)) return nullptr;
  const KOVIType_var type = dictionary->FindType("V_ScaleEnum");
  return Present(type) ? factory->CreateEnumerated("V_Scale", type, scale) : nullptr;
}

KOVBaseUnknown_var Instantiate(const KOVDFTDataInitParam& content, const KOVIType_var& type,
                               const KOVIAdpEnvironment_var& environment,
                               const KOVListValKOVIQntParm_var& attributes) {
  KOVIQntObject_var representation;
  const HRESULT status = KOVDrwRepRefFactory::InstantiateDrawingRepFromType(
      environment, type, nullptr, content, representation, &attributes);
  // Status and object are both tested, so a call that succeeds without giving a representation
  // also yields null.
  return SUCCEEDED(status) && Present(representation) ? representation : nullptr;
}

}  // namespace

/// Where a client starts: it lists the standards, and creates and finds drawings in the product
/// data.
class KOVDrawingPLMServicesImpl : public KOVBaseUnknown {
  KOV_CLASS(KOVDrawingPLMServicesImpl, KOVBaseUnknown, Component, "KOVNull");

 public:
  HRESULT GetAvailableStandards(KOVListValKOVUnicodeString& standards) {
    standards = KOVDftStandardToolbox::GetAvailableStandards();
    return S_OK;
  }

  HRESULT GetSheetStyles(const KOVUnicodeString& standard, KOVListValKOVUnicodeString& names) {
    // Emptied first, so that after a failure the caller finds no names left from an earlier call.
    names.RemoveAll();
    const KOVIDbiStyleProvider_var provider =
        KOVDftStdProviderFactory::CreateXMLStdProvider(standard);
    KOVList<KOVDrwStdSheetStyle> styles;
    if (!Present(provider) || !Succeeded(provider->ListSheetStyles(styles))) return E_UNEXPECTED;
    for (const KOVDrwStdSheetStyle& style : styles) names.Append(style.name);
    return S_OK;
  }

  KOVBaseUnknown_var NewDrawingRep(const KOVUnicodeString& standard,
                                   const KOVUnicodeString& sheetStyle, unsigned orientation,
                                   const KOVBaseUnknown_var& type,
                                   const KOVIAdpEnvironment_var& environment) {
    // The orientation is unsigned, so this one upper bound checks the whole range.
    if (!Holds(orientation <= KOVDftLandscape)) return nullptr;
    const auto content = ChooseContent(standard, sheetStyle, orientation);
    return content ? Instantiate(*content, type, environment, {}) : nullptr;
  }

  KOVBaseUnknown_var NewDrawingRepWithScale(const KOVUnicodeString& standard,
                                            const KOVUnicodeString& sheetStyle,
                                            const KOVUnicodeString& scale, unsigned orientation,
                                            const KOVBaseUnknown_var& type,
                                            const KOVIAdpEnvironment_var& environment) {
    if (!Holds(orientation <= KOVDftLandscape) || !Holds(std::ranges::count(kScales, scale) != 0)) {
      return nullptr;
    }
    const auto content = ChooseContent(standard, sheetStyle, orientation);
    // The attribute is built only when there is content. A null attribute thus covers both
    // failures, and the content is never dereferenced without a value.
    const KOVIQntParm_var attribute = content ? ScaleAttribute(scale) : nullptr;
    return attribute ? Instantiate(*content, type, environment, {attribute}) : nullptr;
  }

  KOVBaseUnknown_var GetDrawing(const KOVBaseUnknown_var& representation) {
    if (!Present(representation, "")) return nullptr;
    return KOVDfsPLMComponentsToolbox::GetDrawing(representation);
  }

  KOVBaseUnknown_var GetPLMRepresentation(const KOVBaseUnknown_var& object) {
    if (!Present(object, "")) return nullptr;
    return KOVDbiPLMComponentsToolbox::GetPLMRepresentation(object);
  }
};

// Both interfaces are tied to this one class, so its method signatures must keep fitting the two
// of them.
KOV_REGISTER_TIE(KOVIDftDrawingPLMServices, KOVDrawingPLMServicesImpl);
KOV_REGISTER_TIE(KOVIDrwDrawingPLMServices, KOVDrawingPLMServicesImpl);
KOV_REGISTER_BY_NAME(KOVDrawingPLMServicesImpl);
