/*
 * Moves features between containers through a document of its own that serves as the clipboard.
 * For a copy, the container that leads the features lists the boundary and extracts it into a
 * fresh container, if need be in a second format. Pasting hands that content to the target's
 * container, converted first if another format suits the target better. Links into other documents
 * may come with spare copies, and the choice between original and spare is made before each paste.
 * Copying and cutting replace the old content only after they have succeeded.
 */
#include "KOVClipboard.h"

#include "KOVClipContainer.h"
#include "KOVDbiCCPToolbox.h"
#include "KOVScopeGuard.h"

using Objects = KOVClipboard::Objects;

namespace {

using Permission = HRESULT (KOVICCPable::*)(const KOVBaseUnknown_var&, int&);

/// The features that a selection stands for. The first one decides on the document.
Objects FeaturesOf(const Objects& objects) {
  if (objects.IsEmpty()) return {};
  return ImplementationCCP_SPEC::SpecBoundaryConvert(objects, ContainerOf(KOVLeafOf(objects[1])));
}

/// Whether all the features that a selection stands for lie in the document of the first.
bool OfOneDocument(const Objects& objects) {
  if (objects.IsEmpty()) return true;
  const KOVDocument_var document = KOVDocumentOf(ContainerOf(KOVLeafOf(objects[1])));
  return std::ranges::all_of(objects, [&](const KOVBaseUnknown_var& object) {
    const KOVBaseUnknown_var leaf = KOVLeafOf(object);
    return !Is<KOVISpecObject>(leaf) || KOVDocumentOf(leaf) == document;
  });
}

/// The container that leads the copy of a feature. One that has no format of its own, such as a
/// mirror, leaves that to the root container of its document.
KOVICutAndPastable_var LeaderOf(const KOVBaseUnknown_var& feature) {
  const bool isPlain = KOVDbiCCPToolbox::GetContainerNativeFormat(feature)->Match(kContainerType);
  return isPlain ? KOVDocumentOf(feature)->GetRootContainer()
                 : KOVBaseUnknown_var(ContainerOf(feature));
}

bool Allows(const KOVBaseUnknown_var& feature, Permission permission) {
  const KOVICCPable_var judge = feature;
  // Without a KOVICCPable there is nobody to object. A failed call counts as a refusal, and the 1
  // stands if the call leaves the flag alone.
  int allowed = 1;
  return !judge || (SUCCEEDED((*judge.*permission)(feature, allowed)) && allowed != 0);
}

/// The container that is to remove some features, and all that it will remove with them.
class Removal {
 public:
  explicit Removal(const Objects& features) {
    if (features.IsEmpty()) return;
    // One feature that may not be cut refuses the whole removal. The boundary then stays empty,
    // which is the sign that IsRefused and Run go by, so a null container_ is not used.
    if (!std::ranges::all_of(features,
                             [](auto& f) { return Allows(f, &KOVICCPable::IsCuttable); })) {
      return;
    }
    container_ = ContainerOf(features[1]);
    const KOVListPtrKOVFormat formats = container_->ListRemoveFormats();
    if (formats.IsEmpty()) return;
    format_ = formats[1];
    if (container_->BoundaryRemove(boundary_, &features, format_) == 0) boundary_.RemoveAll();
  }

  bool IsRefused() const { return boundary_.IsEmpty(); }
  int Run() { return IsRefused() ? 0 : container_->Remove(boundary_, format_); }

 private:
  KOVICutAndPastable_var container_;
  const KOVFormat* format_ = nullptr;
  Objects boundary_;
};

}  // namespace

KOVIContainer_var KOVClipboard::Open(const KOVFormat& format, std::string_view containerType) {
  *this = {};
  // Looked up by name because Paste later searches the format lists of containers for this very
  // pointer, and another format could bear the same name.
  format_ = KOVFormat::GetRegisteredFormat(format.Name());
  document_ = KOVDocument::New("KOVClipboardDocument");
  const KOVIFactoryOfContainers_var top = document_->GetCompoundContainer();
  container_ = top->CreateContainer(containerType);
  if (const KOVFeature_var attributes = container_) {
    attributes->SetInteger(attributes->AddKey(kClipKind, KOVAttrKind::Integer), kFullClip);
    attributes->AddKey(kClipContent, KOVAttrKind::List, KOVAttrKind::Link);
  }
  return container_;
}

HRESULT KOVClipboard::Hold(const KOVBaseUnknown_var& feature) {
  if (!container_ || ContainerOf(feature) != container_) return E_INVALIDARG;
  return KOVFeature_var(container_)->SetSpecObject(kClipContent, feature);
}

Objects KOVClipboard::Content() const {
  return container_ ? KOVFeature_var(container_)->GetSpecObjects(kClipContent) : Objects{};
}

bool KOVClipboard::Fill(const Objects& features, const KOVFormat& format) {
  const KOVICutAndPastable_var source = LeaderOf(features[1]);
  Objects boundary;
  if (source->BoundaryExtract(boundary, &features, &format) == 0) return false;

  const KOVFeature_var clip = Open(format, source.Impl()->IsA());
  if (KOVDbiCCPToolbox::IsFormatNative(source, &format) &&
      (KOVCCP_global_services::GetCCPType() & KOVCCP_global_services::kNoLightCopy) == 0) {
    clip->SetInteger(kClipKind, kLightClip);
  }
  // Taken before Extract, which receives the boundary as a reference it may change.
  const KOVObjectSet listed(boundary);
  const Objects copies = source->Extract(clip, boundary, &format);
  for (const KOVBaseUnknown_var& copy : copies) Hold(copy);
  // Complete means one copy for each outermost feature of the boundary, and no requested feature
  // missing from it. For a father chosen with its component the boundary has 2 features but 1
  // outermost, so 1 copy is enough.
  isComplete_ = copies.Size() == Outermost(listed).Size() &&
                std::ranges::all_of(features, [&](auto& each) { return listed.Contains(each); });
  KeepSpares();
  return !copies.IsEmpty();
}

HRESULT KOVClipboard::Copy(const Objects& objects, const KOVFormat* format) {
  Objects features = FeaturesOf(objects);
  features.RemoveIf([](const auto& each) { return !Allows(each, &KOVICCPable::IsCopyable); });
  if (features.IsEmpty()) return E_FAIL;

  KOVListPtrKOVFormat formats{format};
  if (format == nullptr) {
    const KOVICutAndPastable_var source = LeaderOf(features[1]);
    const KOVListPtrKOVFormat offered = source->ListExtractFormats();
    if (offered.IsEmpty()) return E_FAIL;
    formats = {offered[1]};
    // Embedded objects refuse a drawing's own format, and travel in this one.
    const KOVFormat* exchange = KOVFormat::GetRegisteredFormat(format_name::kLayoutToDrawing);
    if (offered.Locate(exchange) != 0) formats.Append(exchange);
  }

  KOVClipboard best;
  for (const KOVFormat* candidate : formats) {
    KOVClipboard attempt;
    if (!attempt.Fill(features, *candidate)) continue;
    // The first complete attempt wins; otherwise the first that copied anything stays. If the
    // first format yields 2 of 3 features and the second all 3, the second replaces it; if both
    // fall short, the first remains.
    if (attempt.isComplete_ || !best.container_) best = std::move(attempt);
    if (best.isComplete_) break;
  }
  if (!best.container_) return E_FAIL;
  *this = std::move(best);
  return S_OK;
}

HRESULT KOVClipboard::Cut(const Objects& objects) {
  // What lies in another document could neither be copied nor removed with the rest.
  if (!OfOneDocument(objects)) return E_FAIL;
  const Objects features = FeaturesOf(objects);
  Removal removal(features);
  KOVClipboard cut;
  // The copy is made while the features still exist, and an incomplete one cancels the cut before
  // anything is removed.
  if (removal.IsRefused() || FAILED(cut.Copy(features)) || !cut.isComplete_) return E_FAIL;
  if (removal.Run() == 0) return E_FAIL;
  *this = std::move(cut);
  return S_OK;
}

// Unlike Cut, this passes over features outside the document of the first. A refused removal
// answers 0.
int KOVClipboard::Delete(const Objects& objects) { return Removal(FeaturesOf(objects)).Run(); }

void KOVClipboard::KeepSpares() {
  KOVBaseUnknown_Associations spares;
  Objects users = container_->ListMembers(KOVISpecObject::ClassName());
  // A spare can itself link into other documents, so each round looks at the spares of the round
  // before. With 3 pairs before and 5 after, pairs 4 and 5 are the next users; a round without new
  // pairs ends the loop.
  while (!users.IsEmpty()) {
    std::vector<KOVForeignLink> links;
    for (const KOVBaseUnknown_var& user : users)
      ListForeignLinks(KOVFeature::Of(user.Get()), links);
    const int earlier = spares.Size();
    for (const auto& [user, key, target] : links) {
      if (key != KOVFeature::kReference && !Is<KOVISharedResource>(target)) continue;
      const KOVBaseUnknown_var spare = KOVDeepCopy::Copy({target}, container_, spares)[1];
      dependencies_.push_back({user, key, target, spare});
    }
    users.RemoveAll();
    for (int pair = earlier + 1; pair <= spares.Size(); ++pair) {
      users.Append(spares.IsAssociatedTo(pair));
    }
  }
}

void KOVClipboard::UseSpares() const {
  // An undo can bring an original back, so the choice is made anew for each paste.
  for (const auto& [user, key, original, spare] : dependencies_) {
    KOVFeature& feature = KOVFeature::Of(user.Get());
    // Looks for the value to be replaced: the spare while the original is alive, the null left
    // behind once it is gone. Position 0 means there is nothing to swap, as when a living original
    // is still linked.
    const int position = feature.GetPosition(key, original ? spare : original);
    if (position == 0) continue;
    feature.UnsetAt(key, position);
    feature.SetSpecObject(key, original ? original : spare, position);
  }
}

KOVClipboard KOVClipboard::ConvertedTo(const KOVFormat& format) const {
  // For the time of the conversion the content is an ordinary source.
  const KOVFeature_var clip = container_;
  const int kind = clip->GetInteger(kClipKind);
  clip->SetInteger(kClipKind, kNoClip);
  const KOVScopeGuard restore([&] { clip->SetInteger(kClipKind, kind); });
  KOVClipboard converted;
  // A failed conversion leaves `converted` without a container, and its Paste then answers an
  // empty list.
  converted.Copy(Content(), &format);
  return converted;
}

Objects KOVClipboard::Paste(const KOVBaseUnknown_var& target) {
  const KOVICutAndPastable_var from = container_;
  const KOVICutAndPastable_var to = ContainerOf(KOVLeafOf(target));
  if (!from || !to) return {};
  // Must come before the conversion, which copies the links as they stand.
  UseSpares();

  const KOVListPtrKOVFormat accepted = to->ListPasteFormats();
  if (accepted.Locate(format_) == 0) {
    const KOVListPtrKOVFormat offered = from->ListExtractFormats();
    // Takes the first accepted format that is also offered, so the target's order of preference
    // decides.
    const auto common = std::ranges::find_first_of(accepted, offered);
    if (common != accepted.end()) return ConvertedTo(**common).Paste(target);
  }

  Objects components;
  // Null objects make the container list what Hold put in, so the spares are not pasted in their
  // own right.
  from->BoundaryExtract(components, nullptr, format_);
  Objects targets;
  // A path is passed on as it is, a feature is wrapped in one, and a container leaves the list
  // empty.
  if (Is<KOVPathElement>(target)) {
    targets.Append(target);
  } else if (!Is<KOVIContainer>(target)) {
    targets.Append(KOVPathElement::Through(target));
  }
  Objects pasted = to->Paste(components, &targets, format_);
  for (KOVBaseUnknown_var& each : pasted) each = KOVLeafOf(each);
  return pasted;
}
