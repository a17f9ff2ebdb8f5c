// Finding occurrences.
#include "KOVLinkTarget.h"

namespace {

template <class Instances>
KOVProductOccurrence_var Descend(KOVProductOccurrence_var occurrence, const Instances& instances) {
  for (const auto& instance : instances) {
    if (occurrence) occurrence = occurrence->Child(instance);
  }
  return occurrence;
}

class KOVOccurrenceServices : public KOVIOccurrenceServices3 {
  KOV_CLASS(KOVOccurrenceServices, KOVIOccurrenceServices3, Component);

 public:
  KOVListValKOVIPrdObject_var GetPathOfInstances(const KOVIPrdObject_var& object) const override {
    if (Is<KOVProductInstance>(object) && Is<KOVIProduct>(object)) return {object};
    return KOVPLMOccurrenceWrapper(object).GetPathOfInstances();
  }

  KOVIPLMNavOccurrence_var GetOccurrence(const KOVIProduct_var& instance,
                                         const KOVIPLMNavOccurrence_var& root) const override {
    return Descend(root, std::array{instance});
  }
};

}  // namespace

KOVIOccurrenceServices3_var KOVIOccurrenceServices3::Get() {
  return KOVNew<KOVOccurrenceServices>();
}

KOVPLMOccurrenceWrapper::KOVPLMOccurrenceWrapper(const KOVBaseUnknown_var& occurrence)
    : occurrence_(KOVProductOccurrence_var(occurrence)) {}

KOVPLMOccurrenceWrapper::KOVPLMOccurrenceWrapper(const KOVPathElement& selection)
    : occurrence_(selection.Find<KOVProductOccurrence>()) {}

KOVPLMOccurrenceWrapper::KOVPLMOccurrenceWrapper(const KOVIPLMNavOccurrence_var& from,
                                                 const KOVListValKOVIPrdObject_var& instances)
    : occurrence_(Descend(from, instances)) {}

KOVPLMOccurrenceWrapper::KOVPLMOccurrenceWrapper(
    const KOVIPLMNavOccurrence_var& from, const PLMIOmbVirtualObjectDescriptor_var& descriptor) {
  std::optional<KOVLinkTarget> target = KOVLinkTarget::Of(descriptor);
  if (!target) return;
  if (target->HasRepInstance()) target->path.Append(target->repInstance);
  occurrence_ = Descend(from, target->path);
}

KOVIPrdObject_var KOVPLMOccurrenceWrapper::GetRootReference() const {
  const KOVProductOccurrence_var occurrence = occurrence_;
  return occurrence ? occurrence->RootReference() : nullptr;
}

KOVListValKOVIPrdObject_var KOVPLMOccurrenceWrapper::GetPathOfInstances() const {
  KOVListValKOVIPrdObject_var path;
  if (const KOVProductOccurrence_var occurrence = occurrence_) path.AppendAll(occurrence->Path());
  return path;
}

bool KOVPLMOccurrenceWrapper::IsRoot() const {
  const KOVProductOccurrence_var occurrence = occurrence_;
  return occurrence && occurrence->IsTop();
}

bool KOVPLMOccurrenceWrapper::IsRepOccurrence() const {
  return Is<KOVIPLMNavRepOccurrence>(occurrence_);
}

PLMIOmbVirtualObjectDescriptor_var KOVPLMOccurrenceWrapper::GetVODescriptor() const {
  if (!occurrence_ || IsRoot()) return nullptr;
  KOVLinkTarget target;
  target.SetLeaf(occurrence_);
  return target.NewDescriptor();
}

HRESULT KOVPLMOccurrenceWrapper::GetPLMNavOccurrenceObject(const IID& identity, void** out) const {
  if (const KOVIPLMNavRepOccurrence_var representation = occurrence_) {
    return HandOut(representation->GetFather(), identity, out);
  }
  return occurrence_ ? HandOut(occurrence_, identity, out) : E_FAIL;
}

HRESULT KOVPLMOccurrenceWrapper::GetPLMNavRepOccurrenceObject(const IID& identity,
                                                              void** out) const {
  return IsRepOccurrence() ? HandOut(occurrence_, identity, out) : E_FAIL;
}
