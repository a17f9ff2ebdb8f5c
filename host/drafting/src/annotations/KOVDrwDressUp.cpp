/*
 * Manages the annotations that views, details and sub-sketches hold. A new annotation takes one of
 * two ways, the factory or the annotation set of a view, and both end in AddElement of the
 * dress-up, which stores it and announces it. Removal goes through Delete, which acts only on
 * elements that the dress-up owns. Lists are read from the model at each call, so there is no copy
 * to keep in step.
 */
#include "KOVDetails.h"
#include "KOVDrwAnnotations.h"
#include "KOVModelEvents.h"
#include "ties/KOVIDrwDressUp.h"
#include "ties/LifeCycleObject.h"

namespace {

constexpr KOVAttr kElements = "DressUpElements";
constexpr KOVAttrDeclaration kElementList = attr::List(attr::Component("DressUpElements"));

const KOVStartup kDressUp{"DrwDressUp", "DraftCatalog.feat", kFeatureType, {kElementList}};
const KOVStartup kDressedDetail{"DrwDetail", {kElementList}};

// One extension serves three types that store their annotations under different keys. Reading and
// writing must go through Key(), or a sub-sketch would be asked for a list that it does not have.
class KOVDrwDressUpExt : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwDressUpExt, KOVBaseUnknown, CachedExtension, "DrwDressUp", "DrwDetail",
            "DftSubSketch");

 public:
  HRESULT AddElement(const KOVBaseUnknown_var& element) {
    // An element that is already here is no error, and it is not announced a second time.
    if (Owns(element)) return S_FALSE;
    if (IsDitto()) return E_FAIL;
    const HRESULT status = Self().SetSpecObject(Key(), element);
    // The event follows the write, so that listeners find the element in its place, and it is left
    // out when the write failed.
    if (SUCCEEDED(status)) KOVDibVisuEventsToolbox::DispatchCreate(element, GetImpl());
    return status;
  }

  HRESULT ListDressUpElements(std::optional<KOVListValKOVBaseUnknown_var>& elements) {
    elements = Self().GetSpecObjects(Key());
    return S_OK;
  }

  // Elements that do not answer the interface are skipped. The list is added to and not cleared,
  // and the result is S_OK even when nothing matched.
  HRESULT GetComponents(const IID& interface, KOVListValKOVBaseUnknown_var& components) {
    for (const KOVValue& element : Self().Values(Key())) {
      KOVBaseUnknown_var answer;
      element.Object()->QueryInterface(interface, answer.Out());
      if (answer) components.Append(std::move(answer));
    }
    return S_OK;
  }

  void AddDimension(const KOVISpecObject_var& dimension) {
    // An element of another kind is ignored without notice, as the method has no status to return.
    if (Is<KOVIDrwDimDimension>(dimension)) AddElement(dimension);
  }
  void RemoveDimension(const KOVISpecObject_var& dimension) {
    if (Is<KOVIDrwDimDimension>(dimension)) Delete(dimension);
  }
  void ListDimensions(KOVListValKOVISpecObject_var& dimensions) {
    // The same list stands for all four kinds, so it receives each dimension in the order of the
    // elements.
    ListDimensions(dimensions, dimensions, dimensions, dimensions);
  }
  void ListDimensions(KOVListValKOVISpecObject_var& lengths, KOVListValKOVISpecObject_var& angles,
                      KOVListValKOVISpecObject_var& radii,
                      KOVListValKOVISpecObject_var& diameters) {
    const std::array byKind{&lengths, &angles, &radii, &diameters};
    for (const KOVIDrwDimDimension_var& dimension : Elements<KOVIDrwDimDimension>()) {
      // The value of the kind is the index, so the order of `byKind` must match the values of
      // KOVDrwDimensionKind. A value beyond the four makes at() throw.
      byKind.at(static_cast<std::size_t>(dimension->GetKind()))->Append(dimension);
    }
  }

  void AddText(const KOVISpecObject_var& text) {
    if (Is<KOVIDrwText>(text)) AddElement(text);
  }
  void RemoveText(const KOVISpecObject_var& text) {
    if (Is<KOVIDrwText>(text)) Delete(text);
  }
  KOVListValKOVISpecObject_var GetTextList() {
    return ListOf<KOVISpecObject>(Elements<KOVIDrwText>());
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
  /// A ditto shows the annotations of its detail, and holds none of its own.
  bool IsDitto() const { return Is<KOVI2DDitto>(GetImpl()); }

  /// The annotations of a sub-sketch are its "objects".
  KOVAttr Key() const { return Self().HasKey(kElements) ? kElements : KOVAttr("objects"); }

  template <class I>
  KOVList<KOVHandle<I>> Elements() const {
    return ListOf<I>(Self().GetSpecObjects(Key()));
  }

  // The father alone is not enough: the element must also hang under the annotation key, so that
  // other children of the same feature are not taken for annotations.
  bool Owns(const KOVFeature_var& element) const {
    return element && IsEqual(element->Father()) && element->FatherKey() == Key();
  }

  // What another owner holds is left alone. The event goes out first because it passes the
  // element, which is gone after KOVFEDelete.
  void Delete(const KOVBaseUnknown_var& element) const {
    if (!Owns(element)) return;
    KOVDibVisuEventsToolbox::DispatchDelete(element);
    KOVFEDelete(element);
  }
};

/// A view takes in annotations on behalf of its dress-up.
class KOVViewAnnSetExt : public KOVIAnnSet {
  KOV_CLASS(KOVViewAnnSetExt, KOVIAnnSet, CachedExtension, "DrwViewBase");

 public:
  HRESULT AddAnnotation(const KOVBaseUnknown_var& annotation) override {
    // The annotation attaches itself: AttachToView finds the dress-up of this view and leaves a
    // former father. An object without that interface is refused.
    const KOVIDbiPrivateViewElt_var element = annotation;
    return element ? element->AttachToView(GetImpl()) : E_INVALIDARG;
  }

  HRESULT ListAnnotations(KOVListValKOVBaseUnknown_var& annotations) override {
    // A view without a dress-up adds nothing to the list and still succeeds.
    const KOVFeature* dressUp = KOVFeature::Of(this).Target("DrwDressUp");
    if (dressUp != nullptr) annotations.AppendAll(dressUp->GetSpecObjects(kElements));
    return S_OK;
  }
};

class KOVDrwAnnotationFactoryExt : public KOVIDrwAnnotationFactory {
  KOV_CLASS(KOVDrwAnnotationFactoryExt, KOVIDrwAnnotationFactory, CachedExtension, "DrwViewBase",
            "DrwDetail");

 public:
  KOVIDrwText_var CreateText(const KOVUnicodeString& text,
                             const KOVMathPoint2D& position) override {
    const KOVFeature_var created = CreateAt("DrwText", std::array{position});
    if (created) KOVIDrwText_var(created)->SetText(text);
    return created;
  }

  KOVIDrwDimDimension_var CreateLengthDimension(const KOVMathPoint2D& start,
                                                const KOVMathPoint2D& end, double offset) override {
    const KOVMathVector2D way = end - start;
    // The normal has the length of `way`, so dividing by the norm scales it to the offset. From
    // (0, 0) to (4, 0) with an offset of 2 the point is (0, 2), so a positive offset lies to the
    // left. Equal ends give a point that is not a number, which CreateAt refuses.
    const KOVMathPoint2D onLine = start + offset / way.Norm() * KOVMathVector2D{-way.y, way.x};
    return CreateAt("DrwDimension", std::array{start, end, onLine});
  }

 private:
  KOVFeature_var CreateAt(std::string_view lateType, std::span<const KOVMathPoint2D> points) const {
    // The sum is enough to test both coordinates: an infinity or NaN in either one stays in it,
    // and opposite infinities add up to NaN.
    const auto isFinite = [](const KOVMathPoint2D& p) { return std::isfinite(p.x + p.y); };
    // A ditto shows the annotations of its detail, and holds none of its own.
    if (!std::ranges::all_of(points, isFinite) || Is<KOVI2DDitto>(GetImpl())) return nullptr;
    // All refusals come before this call, so bad points never leave a feature behind.
    KOVFeature_var annotation = CreateAnnotation(GetImpl(), lateType);
    if (annotation) SetPoints(*annotation, points);
    return annotation;
  }
};

/// A view is broken without its dress-up, which holds its annotations and dittos: the dress-up goes
/// only with its view, or with its document.
class KOVDressUpLifeCycle : public KOVSpecObjectExt {
  KOV_CLASS(KOVDressUpLifeCycle, KOVSpecObjectExt, DataExtension, "DrwDressUp");

 public:
  void remove(int closing) override {
    // A zero means a plain removal, which is dropped here. Only a closing removal reaches the base
    // class.
    if (closing != 0) KOVSpecObjectExt::remove(closing);
  }
};

}  // namespace

KOV_REGISTER_TIE(KOVIDrwDressUp, KOVDrwDressUpExt);
KOV_REGISTER_TIE(LifeCycleObject, KOVDressUpLifeCycle);
KOV_REGISTER_BOA(KOVIAnnSet, KOVViewAnnSetExt);
KOV_REGISTER_BOA(KOVIDrwAnnotationFactory, KOVDrwAnnotationFactoryExt);
