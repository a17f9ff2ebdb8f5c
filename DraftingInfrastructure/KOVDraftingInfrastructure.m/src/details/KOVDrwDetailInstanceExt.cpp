/*
 * Gives rules and formulas access to the attributes of a detail or a ditto. Reading looks the name
 * up in a table of functions, each of which queries the feature and wraps the answer in a
 * parameter from the volatile factory. Names not in the table go to the base adapter. Writing
 * handles the scale of a ditto itself and leaves other names to the base adapter.
 */
#include "KOVDbiKnowledge.h"
#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "ties/KOVIInstance.h"
#include "ties/KOVIInstanceAttributes.h"
#include "ties/KOVIParmPublisher.h"

namespace {

KOVIQntParmFactory_var Factory() { return KOVQntGlobalFunctions::GetVolatileFactory(); }

// Turns a parameter the factory could not make into a plain null, the one sign of failure the
// compute functions use.
KOVIValue_var ValueOf(const KOVIValue_var& parameter) {
  return Present(parameter) ? parameter : nullptr;
}

// Each of these computes the attribute `name` of a feature, or reports why it cannot.

KOVIValue_var IsDetailCurrent(const KOVBaseUnknown* feature, std::string_view name) {
  // The conversion passes through the detail interface first, so a feature that is not a detail
  // gives null even if it is a view.
  const KOVIView_var view = KOVI2DDetail_var(feature);
  return Present(view) ? ValueOf(Factory()->CreateBoolean(name, view->IsCurrent() != 0)) : nullptr;
}

KOVIValue_var IsDetailExternal(const KOVBaseUnknown* feature, std::string_view name) {
  const KOVI2DDitto_var ditto = feature;
  if (!Present(ditto)) return nullptr;
  // The answer is about the detail that the ditto shows, not about the ditto: it is true when that
  // detail is not local.
  const KOVIStandard_var detail = KOVI2DDetail_var(ditto->Detail());
  return Present(detail) ? ValueOf(Factory()->CreateBoolean(name, !detail->IsLocal())) : nullptr;
}

KOVIValue_var IsDittoFlipped(const KOVBaseUnknown* feature, std::string_view name) {
  const KOVIDftDitto_var ditto = KOVI2DDitto_var(feature);
  bool flipped = false;
  if (!Present(ditto) || !Succeeded(ditto->IsFlipped(&flipped))) return nullptr;
  return ValueOf(Factory()->CreateBoolean(name, flipped));
}

// The getter is a template argument, so each use becomes an ordinary function with the signature
// the table needs. Scale and angle differ only in that argument.
template <HRESULT (KOVIDftDitto::*Get)(double*)>
KOVIValue_var DittoReal(const KOVBaseUnknown* feature, std::string_view name) {
  const KOVIDftDitto_var ditto = KOVI2DDitto_var(feature);
  double value = 0;
  if (!Present(ditto) || !Succeeded((*ditto.*Get)(&value))) return nullptr;
  return ValueOf(Factory()->CreateReal(name, value));
}

KOVIValue_var DittoPosition(const KOVBaseUnknown* feature, std::string_view name) {
  const KOVIDftDitto_var ditto = KOVI2DDitto_var(feature);
  KOVMathPoint2D position;
  if (!Present(ditto) || !Succeeded(ditto->GetPosition(&position.x, &position.y))) return nullptr;
  const KOVIQntParm_var x = Factory()->CreateReal("PositionX", position.x);
  const KOVIQntParm_var y = Factory()->CreateReal("PositionY", position.y);
  const KOVIQntParameterSet_var set = Factory()->CreateParameterSet(name);
  // The set is returned only when both coordinates exist and both were added, X before Y. A
  // half-filled set is never handed out.
  const bool built = Present(x) && Present(y) && Present(set) &&
                     Succeeded(set->AddParameter(0, x)) && Succeeded(set->AddParameter(0, y));
  return built ? ValueOf(set) : nullptr;
}

// Pairs an attribute name with its function. The name is also passed to the function, which gives
// it to the parameter it creates.
struct ComputedAttribute {
  std::string_view name;
  KOVIValue_var (*compute)(const KOVBaseUnknown* feature, std::string_view name);
};

// To add a readable attribute, write a function with this signature and list it here; GetValue
// needs no change.
constexpr ComputedAttribute kComputedAttributes[] = {
    {"IsDetailCurrent", IsDetailCurrent},
    {"IsDetailExternal", IsDetailExternal},
    {"IsDittoFlipped", IsDittoFlipped},
    {"DittoScale", DittoReal<&KOVIDftDitto::GetScale>},
    {"DittoAngle", DittoReal<&KOVIDftDitto::GetAngle>},
    {"DittoPosition", DittoPosition},
};

}  // namespace

/// A detail or ditto as rules and formulas see it. Of its computed attributes only "DittoScale" can
/// be written.
class KOVDrwDetailInstanceExt : public KOVDrwInstanceAdapt {
  KOV_CLASS(KOVDrwDetailInstanceExt, KOVBaseUnknown, DataExtension, "DrwDetail");

 public:
  HRESULT SetValue(const KOVUnicodeString& attribute, const KOVIValue_var& value) override {
    if (!Present(value, "")) return E_UNEXPECTED;
    // Checked before the attribute name, so on a feature that is not a ditto any write returns
    // E_UNEXPECTED, whatever the attribute.
    const KOVIDftDitto_var ditto = KOVI2DDitto_var(GetImpl());
    if (!Present(ditto)) return E_UNEXPECTED;
    // The other computed attributes get no special treatment when written: they reach the base
    // adapter like unknown names.
    if (attribute != "DittoScale") return KOVDrwInstanceAdapt::SetValue(attribute, value);
    return Succeeded(ditto->SetScale(value->AsReal(), true)) ? S_OK : E_UNEXPECTED;
  }

  KOVIValue_var GetValue(const KOVUnicodeString& attribute) override {
    if (!Is<KOVI2DDetail>(this) && !Is<KOVI2DDitto>(this)) {
      Report("pas detail ni ditto");
      return nullptr;
    }
    for (const auto& [name, compute] : kComputedAttributes) {
      // A name found in the table is final. If its function returns null, such as "DittoScale" on
      // a detail that is not a ditto, the base adapter is not tried.
      if (name == attribute) return compute(GetImpl(), name);
    }
    return KOVDrwInstanceAdapt::GetValue(attribute);
  }

  KOVUnicodeString GetTypeName() override {
    // Only the ditto interface is tested; anything else is named as a detail.
    return Is<KOVI2DDitto>(this) ? "DrwDitto" : "DrwDetail";
  }
  KOVUnicodeString GetPackageName() override { return "DrwPackage"; }
};

KOV_REGISTER_TIE(KOVIInstanceAttributes, KOVDrwDetailInstanceExt);
KOV_REGISTER_TIE(KOVIInstance, KOVDrwDetailInstanceExt);
KOV_REGISTER_TIE(KOVIParmPublisher, KOVDrwDetailInstanceExt);
