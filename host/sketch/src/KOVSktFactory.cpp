/*
 * Moves or duplicates elements of one sketch by a 2D transformation. The shared factory hands out
 * a tool for a sketch; the caller sets mode, map and elements and then calls Run, which treats the
 * elements one by one.
 */
#include "KOVDeepCopy.h"
#include "KOVModelEvents.h"
#include "KOVSketcher.h"

namespace {

class Transfo2D final : public KOVITransfo2D {
 public:
  explicit Transfo2D(KOVFeature_var sketch) : sketch_(std::move(sketch)) {}

  void SetMode(Mode mode) override { mode_ = mode; }
  void SetTransformation(const KOVMathTransformation2D& map) override { map_ = map; }
  void SetElements(const KOVListValKOVBaseUnknown_var& elements) override { elements_ = elements; }

  HRESULT Run() override {
    if (!sketch_) return E_FAIL;
    HRESULT result = S_OK;
    for (const KOVBaseUnknown_var& element : KOVObjectSet(elements_)) {
      // Elements that cannot be transformed, such as constraints, are passed over without an
      // error.
      if (!Is<KOVI2DTransformable>(element)) continue;
      const HRESULT status = mode_ == Mode::Move ? Move(element) : Duplicate(element);
      // The first failure is the one reported, yet the remaining elements are still processed.
      if (SUCCEEDED(result) && FAILED(status)) result = status;
    }
    return result;
  }

 private:
  HRESULT Move(const KOVI2DTransformable_var& element) const {
    const HRESULT status = element->Transform(map_);
    return SUCCEEDED(status) ? KOVDibVisuEventsToolbox::DispatchModify(element) : status;
  }

  HRESULT Duplicate(const KOVBaseUnknown_var& element) const {
    const KOVFeature_var copy = InstanciateForCopy(element, {}, sketch_->Container());
    if (!copy) return E_FAIL;
    // The copy is moved before it joins the sketch. If that fails it can simply be erased, as
    // neither the sketch's list nor the plug knows of it yet.
    if (const HRESULT status = Move(copy); FAILED(status)) {
      copy->Erase();
      return status;
    }
    KOVAddToSketch(*sketch_, *copy);
    if (const KOVISketchApplPlug_var plug = KOVPlugOf(sketch_.Get())) plug->Duplication(element);
    return S_OK;
  }

  KOVFeature_var sketch_;
  Mode mode_ = Mode::Move;
  KOVMathTransformation2D map_;
  KOVListValKOVBaseUnknown_var elements_;
};

}  // namespace

KOVSktFactory* KOVSktFactory::GetInstance() {
  static KOVSktFactory factory;
  return &factory;
}

KOVITransfo2D_var KOVSktFactory::CreateTransfo2D(const KOVISketch_var& sketch) const {
  return sketch ? KOVITransfo2D_var::Adopt(new Transfo2D(sketch)) : nullptr;
}
