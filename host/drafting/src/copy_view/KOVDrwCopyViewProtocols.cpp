// What a copy view takes from its source, and how it is cut at the polygon.
#include <bit>
#include <unordered_map>

#include "KOVDeepCopy.h"
#include "KOVDetails.h"
#include "KOVDrwAreaFill.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwPicture.h"
#include "KOVSketcher.h"
#include "details/KOVDetailModel.h"

using Objects = KOVListValKOVBaseUnknown_var;

namespace {

using Polygon = std::vector<KOVMathPoint2D>;

constexpr KOVAttr kPolygon = "PolygonDef";

/// Empty when the clipping keeps everything.
Polygon PolygonOf(std::span<const KOVValue> numbers) {
  Polygon polygon;
  polygon.reserve(numbers.size() / 2);
  for (std::size_t i = 1; i < numbers.size(); i += 2) {
    polygon.push_back({numbers[i - 1].Real(), numbers[i].Real()});
  }
  if (polygon.size() < 3) polygon.clear();
  return polygon;
}

struct ShapeHash {
  std::size_t operator()(const KOVShape2D& shape) const {
    std::size_t hash = shape.index();
    const auto mix = [&](double value) {
      hash = (hash * 1099511628211U) ^ std::bit_cast<std::uint64_t>(value);
    };
    const auto point = [&](const KOVMathPoint2D& at) {
      mix(at.x);
      mix(at.y);
    };
    std::visit(
        KOVCases{[&](const KOVMathPoint2D& at) { point(at); },
                 [&](const KOVSegment2D& segment) {
                   point(segment.start);
                   point(segment.end);
                 },
                 [&](const KOVPolyline2D& line) { std::ranges::for_each(line.points, point); },
                 [&](const KOVArc2D& arc) {
                   point(arc.centre);
                   mix(arc.radius);
                   mix(arc.start);
                   mix(arc.end);
                 },
                 [&](const KOVEllipse2D& ellipse) {
                   point(ellipse.centre);
                   mix(ellipse.radiusX);
                   mix(ellipse.radiusY);
                   mix(ellipse.angle);
                   mix(ellipse.start);
                   mix(ellipse.end);
                 },
                 [&](const KOVSpline2D& spline) { std::ranges::for_each(spline.points, point); }},
        shape);
    return hash;
  }
};

/// The polygon of a clipping, and what the listing of a source found of the shapes it keeps, for
/// their copies, which have the same shapes: the pieces of a shape depend on it and the polygon
/// alone. So geometry that is copied is clipped once.
class KOVClipMemo : public KOVBaseUnknown {
  KOV_CLASS(KOVClipMemo, KOVBaseUnknown, DataExtension);

 public:
  /// Forgets all that it knew when the polygon has changed.
  const Polygon& GetPolygon() {
    const std::span<const KOVValue> numbers = KOVFeature::Of(this).Values(kPolygon);
    const auto same = [](const KOVValue& number, double known) {
      return std::bit_cast<std::uint64_t>(number.Real()) == std::bit_cast<std::uint64_t>(known);
    };
    if (!std::ranges::equal(numbers, numbers_, same)) {
      numbers_.clear();
      for (const KOVValue& number : numbers) numbers_.push_back(number.Real());
      polygon_ = ::PolygonOf(numbers);
      pieces_.clear();
    }
    return polygon_;
  }

  void Keep(const KOVShape2D& shape, std::vector<KOVShape2D> pieces) {
    pieces_.insert_or_assign(shape, std::move(pieces));
  }

  /// What was kept of the shape, or else its clipping now.
  std::vector<KOVShape2D> Take(const KOVShape2D& shape) {
    const auto kept = pieces_.find(shape);
    if (kept == pieces_.end()) return KOVClip(shape, polygon_);
    std::vector<KOVShape2D> pieces = std::move(kept->second);
    pieces_.erase(kept);
    return pieces;
  }

  /// Marks a listing, within which a listing of a group may run. Each listing of a source starts
  /// afresh, as the one before has been copied or given up.
  class Listing {
   public:
    explicit Listing(KOVClipMemo* memo) : memo_(memo) {
      if (memo_ != nullptr && memo_->listings_++ == 0) memo_->pieces_.clear();
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;
    ~Listing() {
      if (memo_ != nullptr) --memo_->listings_;
    }

   private:
    KOVClipMemo* memo_;
  };

 private:
  std::vector<double> numbers_;
  Polygon polygon_;
  std::unordered_map<KOVShape2D, std::vector<KOVShape2D>, ShapeHash> pieces_;
  int listings_ = 0;
};

/// Null when there is no clipping, which keeps everything.
KOVHandle<KOVClipMemo> MemoOf(const KOVFeature_var& clipping) {
  return clipping ? KOVExtensionOf<KOVClipMemo>(clipping.Get()) : nullptr;
}

const Polygon& PolygonOf(const KOVHandle<KOVClipMemo>& memo) {
  static const Polygon kNone;
  return memo ? memo->GetPolygon() : kNone;
}

/// On which sides of a polygon something lies. On neither, if it shows nothing.
struct Sides {
  bool in = false;
  bool out = false;

  void Add(const KOVShape2D& shape, const Polygon& polygon) { Add(shape, KOVClip(shape, polygon)); }

  /// Knowing the pieces of the shape that lie in the polygon.
  void Add(const KOVShape2D& shape, const std::vector<KOVShape2D>& pieces) {
    in = in || !pieces.empty();
    out = out || pieces.size() != 1 || pieces.front() != shape;
  }

  void Add(const KOV2DRep& leaf, const KOVRepContext& context, const Polygon& polygon) {
    if (const auto* curve = dynamic_cast<const KOV2DCurveRep*>(&leaf)) {
      for (const KOVShape2D& piece : context.Show(curve->shape)) Add(piece, polygon);
      return;
    }
    const KOVMathBox2D box = leaf.GetBoundingElement();
    if (box.IsEmpty()) return;
    const std::array corners = box.Corners();
    const auto* area = dynamic_cast<const KOV2DAreaRep*>(&leaf);
    const KOVPolyline2D outline{area ? area->polygon : Polygon(corners.begin(), corners.end()),
                                true};
    AddArea(KOVTransformed(outline, context.map), polygon);
  }

  /// An area may cover the polygon without its outline entering it.
  void AddArea(const KOVShape2D& outline, const Polygon& polygon) {
    Add(outline, polygon);
    in = in || KOVIsInside(polygon.front(), KOVFlatten(outline));
  }

  bool IsKept() const { return in || !out; }
};

Sides SidesOf(const KOVFeature& element, const Polygon& polygon) {
  Sides sides;
  if (polygon.empty()) return sides;
  if (Is<KOVI2DWFGeometry>(&element)) {
    sides.Add(KOVShapeOf(element), polygon);
  } else if (const KOVIDrwAreaFill_var fill = &element) {
    sides.AddArea(KOVPolyline2D{fill->GetContour(), true}, polygon);
  } else if (const KOVI2DGeoVisu_var visu = &element) {
    if (const KOV2DRep_var rep = visu->BuildRep()) {
      rep->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
        sides.Add(leaf, context, polygon);
      });
    }
  }
  return sides;
}

bool IsWorthCopying(const KOVFeature& element, const Polygon& polygon, KOVClipMemo* memo) {
  // All dittos are listed, since how each is treated depends on the others.
  if (Is<KOVI2DDitto>(&element)) return true;
  if (memo != nullptr && !polygon.empty() && Is<KOVI2DWFGeometry>(&element)) {
    const KOVShape2D shape = KOVShapeOf(element);
    std::vector<KOVShape2D> pieces = KOVClip(shape, polygon);
    Sides sides;
    sides.Add(shape, pieces);
    if (sides.IsKept()) memo->Keep(shape, std::move(pieces));
    return sides.IsKept();
  }
  if (!Is<KOVICst>(&element)) return SidesOf(element, polygon).IsKept();
  // A constraint says nothing about geometry that is cut or left behind.
  return std::ranges::all_of(element.Values("Elements"), [&](const KOVValue& value) {
    const KOVFeature& constrained = *value.Feature();
    return Is<KOVI2DWFGeometry>(&constrained) && constrained.Father() == element.Father() &&
           !SidesOf(constrained, polygon).out;
  });
}

bool CanBeCut(const KOVShape2D& shape) {
  return std::holds_alternative<KOVSegment2D>(shape) ||
         std::holds_alternative<KOVPolyline2D>(shape) || std::holds_alternative<KOVArc2D>(shape);
}

/// The pieces of the shape in a polygon, as clipping gave them, but for the place where a circle
/// happens to start, which is no cut.
std::vector<KOVShape2D> Cut(const KOVShape2D& shape, std::vector<KOVShape2D> pieces) {
  if (pieces.size() < 2 || !std::holds_alternative<KOVArc2D>(shape)) return pieces;
  const KOVArc2D first = std::get<KOVArc2D>(pieces.front());
  if (auto& last = std::get<KOVArc2D>(pieces.back()); last.end == first.start + kFullTurn) {
    last.end = first.end + kFullTurn;
    pieces.erase(pieces.begin());
  }
  return pieces;
}

/// New geometry in the sketch, with all the properties of `model` but its shape.
KOVFeature_var AddLike(const KOVFeature& model, const KOVShape2D& shape, KOVFeature& sketch) {
  KOVFeature_var element = KOVCreateGeometry(shape, sketch.Container());
  if (!element) return nullptr;
  KOVSpecCopyDataFrom(&model, element);
  KOVI2DWFGeometry_var(element)->SetShape(shape);
  KOVAddToSketch(sketch, *element);
  return element;
}

HRESULT ReplaceByPieces(KOVFeature& element, const std::vector<KOVShape2D>& pieces,
                        KOVFeature& sketch, Objects& results) {
  // Reshaping spares a removal from the middle of a long list; a circle cannot become an arc.
  const bool reshaped =
      !pieces.empty() && SUCCEEDED(KOVI2DWFGeometry_var(&element)->SetShape(pieces.front()));
  if (reshaped) results.Append(&element);
  for (const KOVShape2D& piece : std::span(pieces).subspan(reshaped ? 1 : 0)) {
    const KOVFeature_var added = AddLike(element, piece, sketch);
    if (!added) return E_FAIL;
    results.Append(added);
  }
  return reshaped ? S_OK : KOVFEDelete(&element);
}

/// Geometry that others refer to must travel with them, and only a paste sees to that.
bool StandsAlone(const KOVFeature& element) {
  return Is<KOVI2DWFGeometry>(&element) &&
         (element.Users().empty() || element.FatherKey() != "_FtrList");
}

/// A copy made whole in another drawing than its source's brings along dittos of details that lie
/// there. As after a paste, each shows this drawing's copy of its detail instead.
bool ShowLocalDetails(const KOVFeature& copy) {
  for (const KOVFeature_var& ditto : detailing::DittosIn(copy)) {
    KOVFeature* detail = detailing::DetailOf(*ditto);
    if (detail == nullptr || detail->Document() == ditto->Document()) continue;
    const KOVFeature_var local = detailing::LocalDetailFor(*detail, *ditto);
    if (!local) return false;
    detailing::Show(*ditto, *local, true);
  }
  return true;
}

/// Stands for its components.
class KOVCopyViewGroup : public KOVEDrwCopyViewProtocolAdapter {
  KOV_CLASS(KOVCopyViewGroup, KOVIDrwCopyViewProtocol, CodeExtension, "DrwDressUp", "HlrViewFeat");

 public:
  HRESULT GetAmICopied(bool& copied) override {
    copied = false;
    return S_OK;
  }
};

class KOVCopyViewAnnotation : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVCopyViewAnnotation, KOVIDrwCopyViewProtocol, CodeExtension, "DrwAnnotation",
            "DrwAreaFill");
};

class KOVCopyViewPicture : public KOVEDrwCopyViewProtocolForLeafAdapter {
  KOV_CLASS(KOVCopyViewPicture, KOVIDrwCopyViewProtocol, CodeExtension, kFeatureType);
};

bool IsPicture(const KOVBaseUnknown& feature) { return Is<KOVIDrwPicture>(&feature); }

}  // namespace

KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVCopyViewGroup);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVCopyViewAnnotation);
KOV_REGISTER_BOA(KOVIDrwCopyViewProtocol, KOVCopyViewPicture, IsPicture);

HRESULT KOVEDrwCopyViewProtocolAdapter::GetCopyViewChildrens(const KOVBaseUnknown_var& clipping,
                                                             bool& copiedWhole, Objects& children) {
  children.RemoveAll();
  GetAmICopied(copiedWhole);
  Objects candidates;
  if (const HRESULT status = GetChildrenToAnalyse(candidates); FAILED(status)) return status;

  const KOVHandle<KOVClipMemo> memo = MemoOf(clipping);
  const KOVClipMemo::Listing listing(memo.Get());
  const Polygon& polygon = PolygonOf(memo);
  for (const KOVIDrwCopyViewProtocol_var candidate : candidates) {
    bool copied = false;
    if (!candidate || FAILED(candidate->GetAmICopied(copied))) continue;
    if (!copied) {
      Objects below;
      if (FAILED(candidate->GetCopyViewChildrens(clipping, copied, below))) return E_FAIL;
      children.AppendAll(below);
    } else if (IsWorthCopying(KOVFeature::Of(candidate.Get()), polygon, memo.Get())) {
      children.Append(candidate.Impl());
    }
  }
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::IsInClipping(const KOVBaseUnknown_var& clipping,
                                                     bool& inside, bool& crossing) {
  const Sides sides = SidesOf(KOVFeature::Of(this), PolygonOf(MemoOf(clipping)));
  inside = sides.IsKept();
  crossing = sides.in && sides.out;
  return IsNull() ? E_FAIL : S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::CopyInTarget(const KOVBaseUnknown_var& target,
                                                     bool& needsPaste, Objects& created) {
  created.RemoveAll();
  const KOVFeature& self = KOVFeature::Of(this);
  const KOVFeature_var sketch = target;
  // The paste refuses a sub-sketch within another, and has no place for a picture in one.
  needsPaste = !StandsAlone(self) && !Is<KOVISubSketch>(&self) && !IsPicture(self);
  if (!sketch) return E_INVALIDARG;
  if (needsPaste || sketch == &self) return S_OK;

  const KOVFeature_var copy = InstanciateForCopy(&self, {}, sketch->Container());
  if (!copy) return E_FAIL;
  if (!ShowLocalDetails(*copy)) {
    KOVFEDelete(copy);
    return E_FAIL;
  }
  KOVAddToSketch(*sketch, *copy);
  created.Append(copy);
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::GetResultOfClipping(const KOVBaseUnknown_var& clipping,
                                                            const KOVBaseUnknown_var& target,
                                                            Objects& results) {
  results.RemoveAll();
  KOVFeature& self = KOVFeature::Of(this);
  const KOVFeature_var sketch = target;
  if (!sketch) return E_INVALIDARG;

  const KOVHandle<KOVClipMemo> memo = MemoOf(clipping);
  const Polygon& polygon = PolygonOf(memo);
  const bool isGeometry = Is<KOVI2DWFGeometry>(&self);
  // Geometry is clipped once, both to learn where it lies and to be cut, and a copy takes what
  // the listing of its source found.
  const KOVShape2D shape = isGeometry ? KOVShapeOf(self) : KOVShape2D{};
  std::vector<KOVShape2D> pieces;
  Sides sides;
  if (!isGeometry) {
    sides = SidesOf(self, polygon);
  } else if (!polygon.empty()) {
    pieces = memo->Take(shape);
    sides.Add(shape, pieces);
  }
  if (!sides.IsKept()) return KOVFEDelete(&self);
  if (bool cut = false; isGeometry && sides.out && SUCCEEDED(IsClippingAuthorize(cut)) && cut) {
    return ReplaceByPieces(self, Cut(shape, std::move(pieces)), *sketch, results);
  }
  // A copy changes only when it is renewed, and must not pass for the name text of its source.
  if (const KOVIAnnIsolate_var annotation = &self) annotation->Isolate(true);
  results.Append(&self);
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::IsClippingAuthorize(bool& authorized) {
  authorized = Is<KOVI2DWFGeometry>(this) && CanBeCut(KOVShapeOf(KOVFeature::Of(this)));
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::GetAmICopied(bool& copied) {
  copied = true;
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolAdapter::GetChildrenToAnalyse(Objects& children) {
  children = ListOf<KOVBaseUnknown>(KOVFeature::Of(this).Components());
  return S_OK;
}

HRESULT KOVEDrwCopyViewProtocolForLeafAdapter::GetChildrenToAnalyse(Objects& children) {
  children.RemoveAll();
  return S_OK;
}
