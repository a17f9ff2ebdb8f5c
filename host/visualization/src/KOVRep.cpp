#include "KOVRep.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "KOVGraphicFeature.h"
#include "KOVScopeGuard.h"

namespace {

constexpr double kLetterWidth = 0.85;  // in heights

/// The subtrees that are shared in the tree under construction, and how many constructions are
/// open.
std::unordered_map<const KOVBaseUnknown*, KOV2DRep_var> shared;
int constructions = 0;

/// Below this many levels of elements in one another, each element builds those it holds as it
/// goes.
constexpr std::size_t kLevelsBuiltInOrder = 32;

/// The representations of elements nested deeper than that, built before the element that holds
/// them, each waiting for the one call that adds it. Null while no element is being added; a shared
/// subtree has its own.
using BuiltAhead = std::unordered_map<const KOVFeature*, KOV2DRep_var>;
BuiltAhead* builtAhead = nullptr;

/// Builds the representations of the elements that lie more than kLevelsBuiltInOrder levels below
/// `element`, innermost first, the way that their pictures reach them: an element that adds its
/// components as KOV2DBagRep::AddComponentsOf does, others through the links that they name. Each
/// then finds those that it holds built, so that the calls do not go deeper with the nesting.
void BuildDeeplyNestedFirst(const KOVFeature& element, KOVI2DGeoVisu& visu, BuiltAhead& built) {
  struct Open {
    const KOVFeature* feature;
    std::vector<KOVFeature*> components;
    std::size_t next = 0;
    bool isElement;
  };
  // A feature reached through a link is entered once, which also ends a circle of links.
  std::unordered_set<const KOVFeature*> linked;
  const auto open = [&linked](const KOVFeature& feature, KOVI2DGeoVisu* visu) {
    Open opened{&feature, {}, 0, visu != nullptr};
    if (std::optional<std::vector<KOVBaseUnknown_var>> reached =
            visu != nullptr ? visu->GetLinkedElements() : std::nullopt) {
      for (const KOVFeature_var target : *reached) {
        if (target && KOVIsShown(*target) && linked.insert(target.Get()).second)
          opened.components.push_back(target.Get());
      }
      return opened;
    }
    feature.ForEachComponent([&](KOVFeature& component) {
      if (KOVIsShown(component)) opened.components.push_back(&component);
    });
    return opened;
  };
  Open first = open(element, &visu);
  if (first.components.empty()) return;
  std::vector<Open> walk;
  walk.push_back(std::move(first));
  while (!walk.empty()) {
    Open& top = walk.back();
    if (top.next < top.components.size()) {
      const KOVFeature& component = *top.components[top.next++];
      walk.push_back(open(component, KOVI2DGeoVisu_var(&component).Get()));
      continue;
    }
    const KOVFeature& done = *top.feature;
    const bool isElement = top.isElement;
    walk.pop_back();
    if (isElement && walk.size() > kLevelsBuiltInOrder) {
      if (const KOVI2DGeoVisu_var visu = &done) built[&done] = visu->BuildRep();
    }
  }
}

}  // namespace

using Construction = KOV2DGeoVisuAdapter::Construction;

Construction::Construction() { ++constructions; }

Construction::~Construction() {
  if (--constructions == 0 && !shared.empty()) shared.clear();
}

const KOVList<KOV2DRep_var>& KOV2DRep::GetChildren() const {
  static const KOVList<KOV2DRep_var> none;
  return none;
}

namespace {

/// Stands for what a node shows when only its box under some map is asked for: the box of the image
/// of a set is that of the image of its convex hull, under any map. Arcs and ellipses stay as they
/// are, since no polygon has their exact box under every turn.
struct Hull {
  std::vector<KOVMathPoint2D> corners;
  std::vector<KOVShape2D> curves;
  /// Whether it shows a point, which is drawn as a mark of its own size.
  bool hasMarks = false;

  void Take(const KOVShape2D& piece) {
    hasMarks = hasMarks || std::holds_alternative<KOVMathPoint2D>(piece);
    if (std::holds_alternative<KOVArc2D>(piece) || std::holds_alternative<KOVEllipse2D>(piece)) {
      curves.push_back(piece);
    } else {
      std::ranges::move(KOVFlatten(piece), std::back_inserter(corners));
    }
  }

  void Take(const Hull& other, const KOVMathTransformation2D& map) {
    hasMarks = hasMarks || other.hasMarks;
    for (const KOVMathPoint2D& corner : other.corners) corners.push_back(map * corner);
    for (const KOVShape2D& curve : other.curves) curves.push_back(KOVTransformed(curve, map));
  }

  /// The same, mapping the other's points where they lie when this one has none yet: a chain of
  /// bags then hands one hull up without making a new one at each level.
  void Take(Hull&& other, const KOVMathTransformation2D& map) {
    if (!corners.empty() || !curves.empty()) {
      Take(std::as_const(other), map);
      return;
    }
    hasMarks = hasMarks || other.hasMarks;
    corners = std::move(other.corners);
    curves = std::move(other.curves);
    for (KOVMathPoint2D& corner : corners) corner = map * corner;
    for (KOVShape2D& curve : curves) curve = KOVTransformed(curve, map);
  }

  /// Keeps only the corners of the convex hull, in the monotone chain's way. Beyond a number of
  /// arcs that routes could multiply, the arcs give way to the points that draw them.
  void Wrap() {
    constexpr std::size_t kCurveLimit = 64;
    if (curves.size() > kCurveLimit) {
      for (const KOVShape2D& curve : std::exchange(curves, {}))
        Take(KOVPolyline2D{KOVFlatten(curve)});
    }
    if (corners.size() < 3) return;
    std::ranges::sort(corners, [](const KOVMathPoint2D& a, const KOVMathPoint2D& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    std::vector<KOVMathPoint2D> chain(2 * corners.size());
    std::size_t size = 0;
    const auto add = [&](const KOVMathPoint2D& point, std::size_t floor) {
      while (size >= floor &&
             (chain[size - 1] - chain[size - 2]).Cross(point - chain[size - 2]) <= 0)
        --size;
      chain[size++] = point;
    };
    for (const KOVMathPoint2D& point : corners) add(point, 2);
    const std::size_t lower = size + 1;
    for (auto point = corners.rbegin() + 1; point != corners.rend(); ++point) add(*point, lower);
    chain.resize(size - 1);
    corners = std::move(chain);
  }

  void GrowBox(KOVMathBox2D& box, const KOVMathTransformation2D& map) const {
    for (const KOVMathPoint2D& corner : corners) box.Grow(map * corner);
    for (const KOVShape2D& curve : curves) box.Grow(KOVBounds(KOVTransformed(curve, map)));
  }
};

}  // namespace

/// The hull of each node of a tree, in the coordinates of its father, made once however many routes
/// lead to the node, from those of its children: the work follows the nodes, not the routes.
class KOV2DRep::Hulls {
  using Kept = std::unordered_map<const KOV2DRep*, Hull>;

 public:
  explicit Hulls(const KOV2DRep& root) { Gather(root, hulls_, true); }

  /// The hull of the whole tree, keeping only those of shared nodes on the way: a deep tree holds
  /// the hulls of the nodes on the way to the one at hand, not one for every node.
  static Hull HullOf(const KOV2DRep& root) {
    Kept shared;
    return Gather(root, shared, false);
  }

  /// Null for a node inside scissors, which has no hull of its own.
  const Hull* Find(const KOV2DRep& node) const {
    const auto found = hulls_.find(&node);
    return found != hulls_.end() ? &found->second : nullptr;
  }

 private:
  static Hull DrawnHull(const KOV2DRep& node) {
    Hull hull;
    node.VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& context) {
      if (const std::optional<KOVShape2D> outline = leaf.Outline()) {
        for (const KOVShape2D& piece : context.Show(*outline)) hull.Take(piece);
      }
    });
    hull.Wrap();
    return hull;
  }

  /// The hull of a tree, walked once, each bag after its children. `kept` keeps the hulls of
  /// shared nodes, or of every node, and a node found there is not walked again; the hull of a
  /// node that one father alone holds goes into the father's as soon as it is made.
  static Hull Gather(const KOV2DRep& root, Kept& kept, bool everyNode) {
    // The hull, kept if it has to be.
    const auto mustKeep = [&](const KOV2DRep& node) { return everyNode || node.IsShared(); };
    const auto finish = [&](const KOV2DRep& node, Hull& hull) -> const Hull& {
      return mustKeep(node) ? kept.emplace(&node, std::move(hull)).first->second : hull;
    };
    // Hands the hull of `node` to `father`, keeping it first if it has to be.
    const auto handOver = [&](const KOV2DRep& node, Hull& hull, Hull& father,
                              const KOVMathTransformation2D& map) {
      if (mustKeep(node)) {
        father.Take(kept.emplace(&node, std::move(hull)).first->second, map);
      } else {
        father.Take(std::move(hull), map);
      }
    };
    const KOV2DBagRep* const top = root.GatheringBag();
    if (top == nullptr) {
      Hull drawn = DrawnHull(root);
      return finish(root, drawn);
    }
    struct Open {
      const KOV2DBagRep* bag;
      int next = 1;
      Hull hull;
    };
    std::deque<Open> open;  // grows without moving what it holds
    open.push_back({top});
    while (true) {
      Open& at = open.back();
      const KOVList<KOV2DRep_var>& children = at.bag->GetChildren();
      if (at.next <= children.Size()) {
        const KOV2DRep& child = *children[at.next++];
        if (const auto known = kept.empty() ? kept.end() : kept.find(&child); known != kept.end()) {
          at.hull.Take(known->second, at.bag->GetMatrix());
        } else if (const KOV2DBagRep* bag = child.GatheringBag()) {
          open.push_back({bag});
        } else {
          Hull drawn = DrawnHull(child);
          handOver(child, drawn, at.hull, at.bag->GetMatrix());
        }
        continue;
      }
      Hull made = std::move(at.hull);
      made.Wrap();
      const KOV2DBagRep* const done = at.bag;
      open.pop_back();
      if (open.empty()) return finish(*done, made);
      handOver(*done, made, open.back().hull, open.back().bag->GetMatrix());
    }
  }

  Kept hulls_;
};

KOVMathBox2D KOV2DRep::GetBoundingElement(const KOVMathTransformation2D& map) const {
  KOVMathBox2D box;
  Hulls::HullOf(*this).GrowBox(box, map);
  return box;
}

void KOV2DRep::VisitLeaves(const LeafVisitor& visit, const KOVRepContext& context,
                           double finest) const {
  const std::optional<Hulls> hulls = finest > 0 ? std::optional<Hulls>(*this) : std::nullopt;
  const auto isTooSmall = [&](const KOV2DRep& node, const KOVRepContext& outer) {
    if (!hulls) return false;
    const Hull* hull = hulls->Find(node);
    if (hull == nullptr) return false;
    KOVMathBox2D box;
    hull->GrowBox(box, outer.map);
    return !hull->hasMarks && box.Width() < finest && box.Height() < finest;
  };
  std::optional<KOVRepContext> inner = InnerContext(context);
  if (!inner) {
    visit(*this, context);
    return;
  }
  if (isTooSmall(*this, context)) return;
  /// A node whose children are being visited, and what it does to them.
  struct Open {
    const KOV2DRep* node;
    int next;
    KOVRepContext context;
  };
  std::vector<Open> open;
  open.push_back({this, 1, std::move(*inner)});
  while (!open.empty()) {
    Open& at = open.back();
    const KOVList<KOV2DRep_var>& children = at.node->GetChildren();
    if (at.next > children.Size()) {
      open.pop_back();
      continue;
    }
    const KOV2DRep* const child = children[at.next++].Get();
    if (child == nullptr) continue;
    inner = child->InnerContext(at.context);
    if (!inner) {
      visit(*child, at.context);
    } else if (!isTooSmall(*child, at.context)) {
      // The last child takes the place of its father, whose context it no longer needs: a chain,
      // however long, keeps one node open.
      if (at.next > children.Size()) {
        at = {child, 1, std::move(*inner)};
      } else {
        open.push_back({child, 1, std::move(*inner)});
      }
    }
  }
}

std::vector<KOVShape2D> KOVRepContext::Show(const KOVShape2D& shape) const {
  std::vector<KOVShape2D> pieces{KOVTransformed(shape, map)};
  for (const std::vector<KOVMathPoint2D>& polygon : scissors) {
    for (const KOVShape2D& piece : std::exchange(pieces, {})) {
      std::ranges::move(KOVClip(piece, polygon), std::back_inserter(pieces));
    }
  }
  return pieces;
}

std::optional<KOVShape2D> KOV2DTextRep::Outline() const {
  int lines = 0;
  double width = 0;
  for (const auto line : std::views::split(text.text, '\n')) {
    const std::size_t letters = KOVToWide({line.begin(), line.end()}).size();
    width = std::max(width, kLetterWidth * static_cast<double>(letters));
    ++lines;
  }
  if (width == 0) return std::nullopt;
  const KOVMathBox2D box{-text.alignment * width, (1 - lines) * KOVText2D::kLinePitch,
                         (1 - text.alignment) * width, 1};
  const std::array corners = box.Corners();
  return KOVTransformed(KOVPolyline2D{{corners.begin(), corners.end()}, true},
                        KOVMathTransformation2D::Placement(text.anchor, text.angle, text.height));
}

void KOV2DBagRep::AddChild(KOV2DRep_var child) {
  if (child) children_.Append(std::move(child));
}

void KOV2DBagRep::AddCurve(KOVShape2D shape, const KOVPen& pen) {
  AddChild(KOVNew<KOV2DCurveRep>(std::move(shape), pen));
}

void KOV2DBagRep::AddText(KOVText2D text, const KOVPen& pen) {
  AddChild(KOVNew<KOV2DTextRep>(std::move(text), pen));
}

void KOV2DBagRep::AddElement(const KOVBaseUnknown_var& element) {
  const KOVI2DGeoVisu_var visu = element;
  const KOVFeature_var feature = element;
  if (!visu || (feature && !KOVIsShown(*feature))) return;
  const Construction construction;
  KOV2DRep_var rep;
  const auto ahead =
      builtAhead != nullptr && feature ? builtAhead->find(feature.Get()) : BuiltAhead::iterator();
  if (builtAhead == nullptr && feature) {
    BuiltAhead built;
    const KOVScopeGuard done([] { builtAhead = nullptr; });
    builtAhead = &built;
    BuildDeeplyNestedFirst(*feature, *visu, built);
    rep = visu->BuildRep();
  } else if (builtAhead != nullptr && feature && ahead != builtAhead->end()) {
    rep = std::move(ahead->second);
    builtAhead->erase(ahead);
  } else {
    rep = visu->BuildRep();
  }
  if (const std::optional<KOVColor> color = feature ? KOVImposedColor(*feature) : std::nullopt) {
    const auto painted = KOVNew<KOV2DBagRep>();
    painted->ImposeColor(*color);
    painted->AddChild(std::exchange(rep, painted));
  }
  AddChild(std::move(rep));
}

void KOV2DBagRep::AddComponentsOf(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var father = feature;
  if (!father) return;
  const Construction construction;
  // What is not drawn itself but shown stands for its components, however deeply they nest.
  father->ForEachBelow([&](KOVFeature& component) {
    if (Is<KOVI2DGeoVisu>(&component)) {
      AddElement(&component);
      return false;
    }
    return KOVIsShown(component);
  });
}

KOV2DBagRep::~KOV2DBagRep() {
  // A deep tree goes node by node, rather than each node in the destructor of its father.
  std::vector<KOV2DRep_var> doomed;
  for (KOV2DRep_var& child : children_) doomed.push_back(std::move(child));
  while (!doomed.empty()) {
    KOV2DRep_var node = std::move(doomed.back());
    doomed.pop_back();
    KOV2DBagRep* const bag = node->AsBag();
    if (bag == nullptr || bag->IsShared()) continue;
    for (KOV2DRep_var& child : bag->children_) doomed.push_back(std::move(child));
    bag->children_.RemoveAll();
  }
}

std::optional<KOVRepContext> KOV2DBagRep::InnerContext(const KOVRepContext& outer) const {
  return KOVRepContext{outer.map * matrix_, outer.color ? outer.color : color_, outer.scissors};
}

std::optional<KOVRepContext> KOV2DScissorBagRep::InnerContext(const KOVRepContext& outer) const {
  std::optional<KOVRepContext> inner = KOV2DBagRep::InnerContext(outer);
  inner->scissors.push_back(
      KOVFlatten(KOVTransformed(KOVPolyline2D{polygon_}, outer.map * GetMatrix())));
  return inner;
}

bool KOV2DGeoVisuAdapter::IsShared(const KOVBaseUnknown_var& object) {
  return object && shared.contains(object.Impl());
}

bool KOV2DGeoVisuAdapter::IsVisualized() {
  return KOVVisManager::GetVisManager()->IsVisualized(this);
}

KOV2DRep_var KOV2DGeoVisuAdapter::SharedRepOf(const KOVBaseUnknown_var& object) {
  const KOVI2DGeoVisu_var visu = object;
  if (!visu) return nullptr;
  const Construction construction;
  const auto [entry, isNew] = shared.try_emplace(object.Impl());
  KOV2DRep_var& rep = entry->second;  // null until it is built, which ends a circle
  if (isNew) {
    BuiltAhead* const outer = std::exchange(builtAhead, nullptr);
    const KOVScopeGuard restore([outer] { builtAhead = outer; });
    rep = visu->BuildRep();
  }
  return rep;
}

KOVVisManager* KOVVisManager::GetVisManager() {
  static auto* const manager = new KOVVisManager;
  return manager;
}

HRESULT KOVVisManager::AttachTo(const KOVPathElement& path, const KOV2DViewpoint_var& viewpoint,
                                std::initializer_list<IID> interfaces) {
  const KOVBaseUnknown_var object = path.GetLeaf();
  if (!object || !viewpoint) return E_INVALIDARG;
  const auto answers = [&](const IID& identity) {
    const KOVMetaClass* interface = KOVMetaClass::Find(identity);
    return interface != nullptr && object->Answers(*interface);
  };
  const auto attached = [&](const Attachment& each) { return each.viewpoint.Lock() == viewpoint; };
  if (std::ranges::none_of(interfaces, answers) || std::ranges::any_of(attachments_, attached))
    return E_FAIL;
  std::erase_if(attachments_, [](const Attachment& each) { return !each.viewpoint.Lock(); });
  attachments_.push_back({KOVBaseUnknown_WR(viewpoint), KOVBaseUnknown_WR(object)});
  return S_OK;
}

HRESULT KOVVisManager::DetachFrom(const KOV2DViewpoint_var& viewpoint) {
  if (!viewpoint) return E_INVALIDARG;
  const auto attached = [&](const Attachment& each) { return each.viewpoint.Lock() == viewpoint; };
  return std::erase_if(attachments_, attached) > 0 ? S_OK : E_FAIL;
}

bool KOVVisManager::IsVisualized(const KOVBaseUnknown* object) const {
  return std::ranges::any_of(attachments_, [&](const Attachment& each) {
    const KOVBaseUnknown_var shown = each.object.Lock();
    if (!shown || !each.viewpoint.Lock()) return false;
    for (KOVFeature_var above = object; above; above = above->Father()) {
      if (above == shown) return true;
    }
    return shown == object;
  });
}
