/*
 * Stores area fills and the patterns they are drawn with. A fill keeps its contour as a flat list
 * of numbers and only links to its pattern. The patterns belong to a table in the container, where
 * KOVGetDrwPattern looks for an equal one before it makes another, so that fills can share them.
 * KOVCreateDrwAreaFill builds a fill and hands it to the dress-up of a view.
 */
#include "KOVDrwAreaFill.h"

#include "KOVCutAndPaste.h"
#include "KOVDrawingModel.h"
#include "KOVDrwDressUp.h"
#include "KOVFeature.h"
#include "ties/KOVISharedResource.h"

namespace {

constexpr const char* kCatalog = "DraftCatalog.feat";

const KOVStartup kPattern{
    "DrwPattern", kCatalog, kFeatureType, {attr::Real("Angle"), attr::Real("Pitch")}};
const KOVStartup kTable{
    "PatternMappingTable", kCatalog, kFeatureType, {attr::List(attr::Component("Patterns"))}};
const KOVStartup kAreaFill{"DrwAreaFill",
                           kCatalog,
                           kFeatureType,
                           {attr::List(attr::Real("Contour")), attr::Link("Pattern")}};

// The table is made on first need and found again afterwards. The container must not be null;
// KOVGetDrwPattern checks that before it calls.
KOVFeature_var TableOf(const KOVIContainer_var& container) {
  const KOVFeature_var table = container->FindMember(KOVIPatternMappingTable::ClassName());
  return table ? table : KOVFeature::Create(kTable, container);
}

class KOVDrwPattern : public KOVIDrwPattern {
  KOV_CLASS(KOVDrwPattern, KOVIDrwPattern, CachedExtension, "DrwPattern");

 public:
  double GetAngle() const override { return KOVFeature::Of(this).GetDouble("Angle"); }
  double GetPitch() const override { return KOVFeature::Of(this).GetDouble("Pitch"); }

  // Finds or makes a pattern of the same angle and pitch in the other container, so a fill there
  // need not link back to this one.
  KOVBaseUnknown_var CounterpartIn(const KOVIContainer_var& container) const {
    return KOVGetDrwPattern(container, GetAngle(), GetPitch());
  }
};

class KOVPatternMappingTable : public KOVIPatternMappingTable {
  KOV_CLASS(KOVPatternMappingTable, KOVIPatternMappingTable, CachedExtension,
            "PatternMappingTable");

 public:
  KOVListValKOVBaseUnknown_var GetPatterns() const override {
    return KOVFeature::Of(this).GetSpecObjects("Patterns");
  }
};

class KOVDrwAreaFill : public KOVIDrwAreaFill {
  KOV_CLASS(KOVDrwAreaFill, KOVIDrwAreaFill, CachedExtension, "DrwAreaFill");

 public:
  std::vector<KOVMathPoint2D> GetContour() const override {
    const std::vector<double> numbers = KOVFeature::Of(this).GetDoubles("Contour");
    std::vector<KOVMathPoint2D> contour;
    // Takes the numbers in pairs and starts at the second, so an empty list gives no points and a
    // last number without a partner is ignored: five numbers give two points.
    for (std::size_t at = 1; at < numbers.size(); at += 2) {
      contour.push_back({numbers[at - 1], numbers[at]});
    }
    return contour;
  }

  KOVIDrwPattern_var GetPattern() const override {
    return KOVFeature::Of(this).GetSpecObject("Pattern");
  }

  HRESULT SetPattern(const KOVIDrwPattern_var& pattern) override {
    KOVFeature& self = KOVFeature::Of(this);
    const KOVFeature_var feature = pattern;
    // A fill links only to a pattern of its own document.
    if (!feature || feature->Document() != self.Document()) return E_INVALIDARG;
    // A pattern that nothing owns yet is put into the table; one that has a father stays where it
    // is.
    if (feature->Father() == nullptr) TableOf(self.Container())->SetSpecObject("Patterns", feature);
    return self.SetSpecObject("Pattern", feature);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDrwPattern, KOVDrwPattern);
KOV_REGISTER_TIE(KOVISharedResource, KOVDrwPattern);
KOV_REGISTER_BOA(KOVIPatternMappingTable, KOVPatternMappingTable);
KOV_REGISTER_BOA(KOVIDrwAreaFill, KOVDrwAreaFill);

KOVIDrwPattern_var KOVGetDrwPattern(const KOVIContainer_var& container, double angle,
                                    double pitch) {
  // A value that is not a number equals nothing, not even itself, so the search below would miss
  // it each time and the table would grow with every call.
  if (!container || !std::isfinite(angle) || !std::isfinite(pitch) || pitch <= 0) return nullptr;
  const KOVFeature_var table = TableOf(container);
  for (const KOVIDrwPattern_var& known :
       ListOf<KOVIDrwPattern>(table->GetSpecObjects("Patterns"))) {
    // Compared exactly: angles of 45 and 45.001 are two patterns.
    if (known->GetAngle() == angle && known->GetPitch() == pitch) return known;
  }
  const KOVFeature_var pattern = table->CreateComponent("Patterns", kPattern);
  pattern->SetDouble("Angle", angle);
  pattern->SetDouble("Pitch", pitch);
  return pattern;
}

KOVIDrwAreaFill_var KOVCreateDrwAreaFill(const KOVBaseUnknown_var& view,
                                         std::span<const KOVMathPoint2D> contour,
                                         const KOVIDrwPattern_var& pattern) {
  const KOVIView_var owner = view;
  const KOVIDrwDressUp_var dressUp = owner ? owner->GetDressUp() : nullptr;
  // An area needs at least three corners, and the pattern must come from the document of the view,
  // as SetPattern also demands.
  if (!dressUp || contour.size() < 3 || KOVDocumentOf(pattern) != KOVDocumentOf(view))
    return nullptr;
  const KOVFeature_var fill = KOVFeature::Create(kAreaFill, KOVFeature_var(view)->Container());
  for (const KOVMathPoint2D& point : contour) {
    // x goes before y, as GetContour reads them: the corners (0, 0), (4, 0), (0, 3) are stored as
    // 0, 0, 4, 0, 0, 3.
    fill->SetDouble("Contour", point.x);
    fill->SetDouble("Contour", point.y);
  }
  KOVIDrwAreaFill_var(fill)->SetPattern(pattern);
  if (FAILED(dressUp->AddElement(fill))) fill->Erase();
  return fill;
}
