// The work of a container: boundaries, the two halves of a paste, removal.
#include "KOVClipContainer.h"
#include "KOVDbiCCPToolbox.h"
#include "KOVScopeGuard.h"

using Objects = KOVICutAndPastable::Objects;

namespace {

// Counts the fathers above a feature: 0 for one without a father, 2 for one inside a component of
// a third. PasteAsking sorts by this number.
int Depth(const KOVBaseUnknown_var& feature) {
  int depth = 0;
  for (const KOVFeature* up = KOVFeature::Of(feature.Get()).Father(); up; up = up->Father())
    ++depth;
  return depth;
}

/// False when the father was refused, or became something else that has chosen its own components.
bool IsExpectedByFather(const KOVFeature& source, const KOVBaseUnknown_Associations& associations) {
  const KOVFeature* father = source.Father();
  // A father outside the table is no part of this paste and has no say. PasteAsking pairs the
  // sources with null beforehand, which is what lets a refused father be told from one that was
  // never asked.
  if (father == nullptr || !associations.Contains(father)) return true;
  const KOVBaseUnknown_var copy = associations.IsAssociatedTo(father);
  return copy && &copy->GetMetaObject() == &father->GetMetaObject();
}

/// The copies that are features; the table pairs containers too.
template <class Visit>
void ForEachCopy(const KOVBaseUnknown_Associations& associations, Visit visit) {
  for (const KOVBaseUnknown_var& copy : associations.GetIsAssociatedTo()) {
    // Null copies belong to refused sources. Passing over the containers matters too: the table
    // pairs a source container with the one pasted into, and the clean-up in PasteAsking erases
    // whatever is visited here.
    if (copy && Is<KOVISpecObject>(copy)) visit(KOVFeature::Of(copy.Get()));
  }
}

/// Turns the links into other documents to a counterpart, or else drops them.
void CutForeignLinks(const KOVBaseUnknown_Associations& associations,
                     const KOVIContainer_var& container) {
  std::vector<KOVForeignLink> links;
  ForEachCopy(associations, [&](KOVFeature& copy) { ListForeignLinks(copy, links); });
  KOVBaseUnknown_Associations counterparts;
  for (const auto& [user, key, target] : links) {
    const int position = user->GetPosition(key, target);
    user->UnsetAt(key, position);
    const KOVISharedResource_var resource = target;
    if (!resource) continue;
    // A resource used by several copies gets one counterpart: with five users CounterpartIn runs
    // for the first, and the other four find its answer in the table.
    if (!counterparts.Contains(target)) {
      counterparts.AddAssociation(target, resource->CounterpartIn(container));
    }
    user->SetSpecObject(key, counterparts.IsAssociatedTo(target), position);
  }
}

}  // namespace

void ListForeignLinks(KOVFeature& user, std::vector<KOVForeignLink>& links) {
  user.ForEachLink([&](KOVAttr key, KOVFeature& target) {
    if (target.Document() != user.Document()) links.push_back({&user, key, &target});
  });
}

// Climbs through all fathers and not just the nearest. If A contains B, B contains C, and only A
// and C are given, C still meets A on the way up and is left out.
Objects Outermost(const KOVObjectSet& features) {
  Objects outermost;
  for (const KOVBaseUnknown_var& feature : features) {
    const KOVFeature* up = KOVFeature::Of(feature.Get()).Father();
    while (up != nullptr && !features.Contains(up)) up = up->Father();
    if (up == nullptr) outermost.Append(feature);
  }
  return outermost;
}

KOVIContainer_var ContainerOf(const KOVBaseUnknown_var& object) {
  if (KOVIContainer_var container = object) return container;
  const KOVFeature_var feature = object;
  return feature ? feature->Container() : nullptr;
}

Objects ImplementationCCP_SPEC::SpecBoundaryConvert(const Objects& objects,
                                                    const KOVIContainer_var& container) {
  const KOVDocument_var document = KOVDocumentOf(container);
  KOVObjectSet features;
  for (const KOVBaseUnknown_var& object : objects) {
    const KOVBaseUnknown_var leaf = KOVLeafOf(object);
    // Containers and features of another document are dropped without an error, so the result can
    // be empty for a selection that was not. Two paths to the same leaf give one entry.
    if (Is<KOVISpecObject>(leaf) && KOVDocumentOf(leaf) == document) features.Insert(leaf.Impl());
  }
  return features.List();
}

int ImplementationCCP_SPEC::BoundaryExtract(Objects& boundary, const Objects* objects,
                                            const KOVFormat* format) const {
  return CollectBoundary(boundary, objects, format, objects != nullptr);
}

int ImplementationCCP_SPEC::BoundaryExtractLight(Objects& boundary, const Objects* objects,
                                                 const KOVFormat* format) const {
  return CollectBoundary(boundary, objects, format, false);
}

int ImplementationCCP_SPEC::CollectBoundary(Objects& boundary, const Objects* objects,
                                            const KOVFormat* format, bool withComponents) const {
  // Null `objects` stands for what a clipboard container holds, as KOVClipboard::Paste asks for
  // it.
  const KOVObjectSet chosen(objects != nullptr ? SpecBoundaryConvert(*objects, GetImpl())
                                               : KOVFeature::Of(this).GetSpecObjects(kClipContent));
  const bool cloning = KOVDbiCCPToolbox::IsTemplateCloningModeOn();
  KOVObjectSet pending = chosen;
  // The list grows while it is walked, since accepted features add their components to it. That is
  // why it is read by index and its size is asked anew each round.
  for (int next = 1; next <= pending.List().Size(); ++next) {
    const KOVFeature_var feature = pending.List()[next];
    const KOVICutAndPastable_var share = feature;
    const int before = boundary.Size();
    if (!share || share->BoundaryExtract(boundary, objects, format) == 0) continue;
    // True when the first entry the feature added is itself. If the boundary held 4 entries
    // before, that is entry 5. A feature that put something else in its place does not bring its
    // components along.
    const bool joined = boundary.Size() > before && boundary[before + 1] == feature;
    if (withComponents && !cloning && joined) {
      feature->ForEachComponent([&](KOVFeature& component) { pending.Insert(&component); });
    }
  }
  boundary = KOVObjectSet(boundary).List();
  if (cloning) boundary.RemoveIf([&](const auto& feature) { return !chosen.Contains(feature); });
  return boundary.IsEmpty() ? 0 : 1;
}

Objects ImplementationCCP_SPEC::Paste(Objects& components, Objects* targets,
                                      const KOVFormat* format) {
  return PasteAsking(components, true, targets, format);
}

Objects ImplementationCCP_SPEC::PasteLight(Objects& components, Objects* targets,
                                           const KOVFormat* format) {
  return PasteAsking(components, false, targets, format);
}

Objects ImplementationCCP_SPEC::PasteAsking(const Objects& components, bool askNested,
                                            Objects* targets, const KOVFormat* format) {
  KOVObjectSet sources;
  for (const KOVBaseUnknown_var& component : components) {
    if (Is<KOVISpecObject>(component)) sources.Insert(component.Impl());
  }
  const Objects outermost = Outermost(sources);
  if (outermost.IsEmpty()) return {};

  // Create and Update read asked_, so it has to be a member. The previous value is put back on
  // every way out, so that a paste started on this container during another does not spoil the
  // outer one.
  KOVObjectSet outer = std::exchange(asked_, KOVObjectSet(outermost));
  const KOVScopeGuard restore([&] { asked_ = std::move(outer); });
  if (askNested) {
    Objects fathersFirst = sources.List();
    // Fathers must come first because Create looks at a father's copy before it asks a component.
    // The outermost are already in the set and stay at the front.
    std::ranges::stable_sort(fathersFirst, {}, Depth);
    for (const KOVBaseUnknown_var& source : fathersFirst) asked_.Insert(source);
  }
  KOVBaseUnknown_Associations associations;
  for (const KOVBaseUnknown_var& source : asked_) associations.AddAssociation(source, nullptr);

  bool done = false;
  // Until `done` is set, leaving the method erases the copies made so far, also when an exception
  // passes through.
  const KOVScopeGuard leaveNoHalfCopy([&] {
    if (!done) ForEachCopy(associations, [](KOVFeature& copy) { copy.Erase(); });
  });
  if (Create(associations, format) == 0 || Update(associations, format, targets) == 0) return {};
  // A clipboard keeps its links into other documents, and KOVClipboard::KeepSpares adds spare
  // copies for some of them.
  if (!KOVSpecIsClipSource(GetImpl())) CutForeignLinks(associations, GetImpl());
  done = true;

  Objects pasted;
  for (const KOVBaseUnknown_var& source : outermost) {
    if (KOVBaseUnknown_var copy = associations.IsAssociatedTo(source)) pasted.Append(copy);
  }
  return pasted;
}

HRESULT ImplementationCCP_SPEC::CreateAppContForCCP(
    KOVBaseUnknown_Associations& associations) const {
  if (IsNull()) return E_FAIL;
  // Runs backwards from the size at the start, so the container pairs appended on the way are not
  // visited themselves. Sources that share a home add it just once.
  for (int pair = associations.Size(); pair > 0; --pair) {
    const KOVIContainer_var home = ContainerOf(associations.WasAssociatedTo(pair));
    if (!associations.IsAssociatedTo(home)) associations.AddAssociation(home, GetImpl());
  }
  return S_OK;
}

int ImplementationCCP_SPEC::Create(KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format) {
  if (FAILED(ImplementationCCP_SPEC::CreateAppContForCCP(associations))) return 0;
  // A source that refuses stays paired with nothing, and the others go on.
  for (const KOVBaseUnknown_var& source : asked_) {
    // A copy may already be there because an earlier source, such as the father, created it along
    // with its own.
    if (associations.IsAssociatedTo(source)) continue;
    if (!IsExpectedByFather(KOVFeature::Of(source.Get()), associations)) continue;
    if (const KOVICutAndPastable_var share = source) share->Create(associations, format);
  }
  return 1;
}

int ImplementationCCP_SPEC::Update(KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format, Objects* targets) {
  // Those that speak for themselves come last, so that they find their components filled.
  for (int pair = 1; pair <= associations.Size(); ++pair) {
    const KOVBaseUnknown_var source = associations.WasAssociatedTo(pair);
    if (asked_.Contains(source)) continue;
    KOVDeepCopy::Fill(source, associations.IsAssociatedTo(pair), associations);
  }
  for (const KOVBaseUnknown_var& source : asked_) {
    const KOVICutAndPastable_var share = associations.IsAssociatedTo(source);
    // A refusal here, unlike one in Create, ends the whole paste, and PasteAsking then erases the
    // copies. A source without a copy is passed over.
    if (share && share->Update(associations, format, targets) == 0) return 0;
  }
  return 1;
}

int ImplementationCCP_SPEC::BoundaryRemove(Objects& boundary, const Objects* objects,
                                           const KOVFormat* format) const {
  if (objects == nullptr) return 0;
  for (const KOVBaseUnknown_var& feature : SpecBoundaryConvert(*objects, GetImpl())) {
    boundary.Append(feature);
    if (KOVICutAndPastable_var share = feature) share->BoundaryRemove(boundary, nullptr, format);
  }
  return 1;
}

int ImplementationCCP_SPEC::Remove(Objects& objects, const KOVFormat* format) {
  const Objects features = SpecBoundaryConvert(objects, GetImpl());
  for (const KOVBaseUnknown_var& feature : features) {
    if (KOVICutAndPastable_var share = feature) share->Remove(objects, format);
  }
  // Counts the handles that became null, not the calls that succeeded. If a father and its
  // component are both listed and the component goes with the father, its handle is null by its
  // turn, it is not asked, and both still count.
  return static_cast<int>(std::ranges::count_if(features, [](const auto& each) { return !each; }));
}

KOV_REGISTER_BOA(KOVICutAndPastable, ImplementationCCP_SPEC);
