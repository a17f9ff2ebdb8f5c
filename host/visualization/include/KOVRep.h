// Representations: what a feature looks like, as a tree that is built on demand and never stored.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "KOVShape2D.h"
#include "KOVVisProperties.h"

KOV_HANDLES(KOVRep, KOV2DRep, KOV2DBagRep, KOV2DScissorBagRep, KOV2DCurveRep, KOV2DTextRep,
            KOV2DAreaRep, KOVI2DGeoVisu, KOV2DViewpoint);

/// What a leaf is drawn with. The members mean what those of KOVVisPropertiesValues do.
struct KOVPen {
  KOVColor color;
  int opacity = 255;
  int width = 2;
  int lineType = 1;

  /// The pen that an element's visual properties ask for; the default one when it has none.
  static KOVPen Of(const KOVBaseUnknown* element);
  bool operator==(const KOVPen&) const = default;
};

/// For dimensions, hatching and the like.
namespace KOV {
constexpr KOVPen kThinPen{.width = 1};
}

/// What the nodes above a leaf do to it.
struct KOVRepContext {
  KOVMathTransformation2D map;
  std::optional<KOVColor> color;
  /// Polygons, already mapped; only what lies in all of them shows.
  std::vector<std::vector<KOVMathPoint2D>> scissors;

  /// What shows of a shape of the leaf: its image, cut by the scissors.
  std::vector<KOVShape2D> Show(const KOVShape2D& shape) const;
};

class KOVRep : public KOVBaseUnknown {
  KOV_CLASS(KOVRep, KOVBaseUnknown, Component);
};

/// A node of the tree. One node may be the child of several.
class KOV2DRep : public KOVRep {
  KOV_CLASS(KOV2DRep, KOVRep, Component);

 public:
  using LeafVisitor = std::function<void(const KOV2DRep& leaf, const KOVRepContext& context)>;

  virtual const KOVList<KOV2DRep_var>& GetChildren() const;

  /// Shows the leaves in the order in which they are drawn. However deep the tree, the walk keeps
  /// its own stack. A node with children whose box through the context's map is narrower and lower
  /// than `finest` is passed over, unless it shows a point, whose mark keeps its size.
  void VisitLeaves(const LeafVisitor& visit, const KOVRepContext& context = {},
                   double finest = 0) const;

  /// The box around what the node shows, in the coordinates of its father and then through `map`.
  KOVMathBox2D GetBoundingElement(const KOVMathTransformation2D& map = {}) const;

 protected:
  /// The outline of a leaf, in its own coordinates.
  virtual std::optional<KOVShape2D> Outline() const { return std::nullopt; }
  /// What a node with children does to them; none for a leaf.
  virtual std::optional<KOVRepContext> InnerContext(const KOVRepContext& /*outer*/) const {
    return std::nullopt;
  }

 private:
  class Hulls;
  friend class Hulls;
  friend class KOV2DBagRep;

  /// The bag that the node is, if its box comes from those of its children: not a leaf, nor
  /// scissors, which are walked as drawn.
  virtual const KOV2DBagRep* GatheringBag() const { return nullptr; }
  /// The bag that the node is, scissors included; null for a leaf.
  virtual KOV2DBagRep* AsBag() { return nullptr; }
};

class KOV2DCurveRep : public KOV2DRep {
  KOV_CLASS(KOV2DCurveRep, KOV2DRep, Component);

 public:
  explicit KOV2DCurveRep(KOVShape2D shape, const KOVPen& pen = {})
      : shape(std::move(shape)), pen(pen) {}

  const KOVShape2D shape;
  const KOVPen pen;

 private:
  std::optional<KOVShape2D> Outline() const override { return shape; }
};

/// A filled polygon.
class KOV2DAreaRep : public KOV2DRep {
  KOV_CLASS(KOV2DAreaRep, KOV2DRep, Component);

 public:
  explicit KOV2DAreaRep(std::vector<KOVMathPoint2D> polygon, const KOVPen& pen = {})
      : polygon(std::move(polygon)), pen(pen) {}

  const std::vector<KOVMathPoint2D> polygon;
  const KOVPen pen;

 private:
  std::optional<KOVShape2D> Outline() const override { return KOVPolyline2D{polygon, true}; }
};

/// Lines of text, separated by line feeds, the first on top.
struct KOVText2D {
  /// From one base line to the next, in heights.
  static constexpr double kLinePitch = 1.6;

  KOVUnicodeString text;
  /// On the base line of the first line.
  KOVMathPoint2D anchor;
  /// Of a capital letter.
  double height = 3.5;
  double angle = 0;
  /// The share of each line that lies before the anchor: 0.5 centres the text.
  double alignment = 0;
};

class KOV2DTextRep : public KOV2DRep {
  KOV_CLASS(KOV2DTextRep, KOV2DRep, Component);

 public:
  explicit KOV2DTextRep(KOVText2D text, const KOVPen& pen = {}) : text(std::move(text)), pen(pen) {}

  const KOVText2D text;
  const KOVPen pen;

 private:
  /// An estimate, since only a printer knows the font.
  std::optional<KOVShape2D> Outline() const override;
};

/// Places its children through a matrix.
class KOV2DBagRep : public KOV2DRep {
  KOV_CLASS(KOV2DBagRep, KOV2DRep, Component);

 public:
  explicit KOV2DBagRep(const KOVMathTransformation2D& matrix = {}) : matrix_(matrix) {}

  /// Ignores null.
  void AddChild(KOV2DRep_var child);
  void AddCurve(KOVShape2D shape, const KOVPen& pen = {});
  void AddText(KOVText2D text, const KOVPen& pen = {});
  /// Adds the representation of `element`, if it answers KOVI2DGeoVisu and is shown.
  void AddElement(const KOVBaseUnknown_var& element);
  /// Adds each component of `feature` that way. One that does not answer stands for its own
  /// components.
  void AddComponentsOf(const KOVBaseUnknown_var& feature);

  /// All below is drawn in this colour, unless a node above imposes another.
  void ImposeColor(const KOVColor& color) { color_ = color; }

  ~KOV2DBagRep() override;

  const KOVMathTransformation2D& GetMatrix() const { return matrix_; }
  const KOVList<KOV2DRep_var>& GetChildren() const override { return children_; }

 protected:
  std::optional<KOVRepContext> InnerContext(const KOVRepContext& outer) const override;

 private:
  const KOV2DBagRep* GatheringBag() const override { return this; }
  KOV2DBagRep* AsBag() override { return this; }

  KOVMathTransformation2D matrix_;
  std::optional<KOVColor> color_;
  KOVList<KOV2DRep_var> children_;
};

/// Shows only what lies in a polygon, which is given in the coordinates of the children.
class KOV2DScissorBagRep : public KOV2DBagRep {
  KOV_CLASS(KOV2DScissorBagRep, KOV2DBagRep, Component);

 public:
  explicit KOV2DScissorBagRep(std::vector<KOVMathPoint2D> polygon,
                              const KOVMathTransformation2D& matrix = {})
      : KOV2DBagRep(matrix), polygon_(std::move(polygon)) {}

  std::optional<KOVRepContext> InnerContext(const KOVRepContext& outer) const override;

 private:
  const KOV2DBagRep* GatheringBag() const override { return nullptr; }

  std::vector<KOVMathPoint2D> polygon_;
};

/// Answered by all that can be drawn.
class KOVI2DGeoVisu : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DGeoVisu, KOVBaseUnknown);

 public:
  /// What the object looks like now, whether or not anyone is looking. Null when it shows nothing.
  virtual KOV2DRep_var BuildRep() = 0;
  /// The same while the object is visualized, and otherwise null.
  virtual KOV2DRep_var GetRep() = 0;
  /// Whether a viewpoint is attached to the object or to one of its fathers.
  virtual bool IsVisualized() = 0;
  /// The elements that BuildRep adds, in its order, for an object that reaches them through links
  /// rather than adding its components; none for one that adds its components. The elements nested
  /// deeply are built first along these roads.
  virtual std::optional<std::vector<KOVBaseUnknown_var>> GetLinkedElements() {
    return std::nullopt;
  }
};

/// The base of the extensions that answer KOVI2DGeoVisu; they supply `BuildRep`.
class KOV2DGeoVisuAdapter : public KOVI2DGeoVisu {
 public:
  /// While one lives, a tree is under construction, and shares what SharedRepOf builds.
  class Construction {
   public:
    Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();
  };

  KOV2DRep_var GetRep() override { return IsVisualized() ? BuildRep() : nullptr; }
  bool IsVisualized() override;

 protected:
  /// The representation of an object that many show, such as the detail of dittos. It is built once
  /// for the whole tree under construction, and is null for an object that would show itself.
  static KOV2DRep_var SharedRepOf(const KOVBaseUnknown_var& object);
  /// Whether SharedRepOf has built, or is building, that of the object in the tree under
  /// construction.
  static bool IsShared(const KOVBaseUnknown_var& object);
};

/// Someone who looks at a part of a document.
class KOV2DViewpoint : public KOVBaseUnknown {
  KOV_CLASS(KOV2DViewpoint, KOVBaseUnknown, Component);
};

class KOVVisManager {
 public:
  static KOVVisManager* GetVisManager();

  /// Makes the leaf of the path visualized. E_FAIL when it answers none of the interfaces, or the
  /// viewpoint is attached already. The manager holds neither of the two.
  HRESULT AttachTo(const KOVPathElement& path, const KOV2DViewpoint_var& viewpoint,
                   std::initializer_list<IID> interfaces);
  HRESULT DetachFrom(const KOV2DViewpoint_var& viewpoint);

  bool IsVisualized(const KOVBaseUnknown* object) const;

 private:
  struct Attachment {
    KOVBaseUnknown_WR viewpoint;
    KOVBaseUnknown_WR object;
  };

  std::vector<Attachment> attachments_;
};
