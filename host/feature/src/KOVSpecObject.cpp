#include "KOVSpecObject.h"

#include <unordered_set>

#include "KOVLayout.h"
#include "ties/LifeCycleObject.h"

namespace {

bool IsStartup(const KOVFeature& feature) {
  return feature.Container() == nullptr && Is<KOVISpecObject>(&feature);
}

int BuildPlainly(KOVFeature& feature) {
  const KOVIFeatureBuild_var builder = &feature;
  return builder && FAILED(builder->Build()) ? kUpdateFailed : kUpdateSucceeded;
}

/// The classes that answer KOVISpecObject as every feature does when it is updated.
std::unordered_set<const KOVMetaClass*>& StandardUpdates() {
  static std::unordered_set<const KOVMetaClass*> classes;
  return classes;
}

/// The answer of a component that updates as every feature does, through its own Build; null for
/// any other.
KOVISpecObject_var StandardUpdateOf(KOVFeature& component) {
  if (component.IsOverridden()) return nullptr;
  const KOVMetaClass::Registration* answer =
      component.GetMetaObject().Resolve(KOVISpecObject::MetaObject());
  if (answer == nullptr || !StandardUpdates().contains(answer->implementation)) return nullptr;
  return &component;
}

int UpdateComponent(KOVFeature& component, const KOVBaseUnknown_var& domain);

KOVList<KOVFeature_var> StaleComponentsOf(const KOVFeature& feature) {
  KOVList<KOVFeature_var> stale;
  feature.ForEachComponent([&](KOVFeature& component) {
    if (!component.IsUpToDate()) stale.Append(&component);
  });
  return stale;
}

/// What follows the update of the components.
template <class Build>
int Conclude(KOVFeature& feature, bool failed, Build build) {
  if (failed || feature.IsNull()) return kUpdateFailed;
  if (feature.IsUpToDate()) return kUpdateSucceeded;
  if (build() != kUpdateSucceeded) return kUpdateFailed;
  feature.SetUpToDate(true);
  return kUpdateSucceeded;
}

/// Updates the stale components, each with its own, and then builds the feature. Components that
/// update plainly or as every feature does are walked here rather than by calls within calls, so
/// that sub-sketches nested to any depth take no deeper stack; any other is asked for its update.
template <class Build>
int UpdateFeature(KOVFeature& feature, const KOVBaseUnknown_var& domain, Build build) {
  struct Open {
    KOVFeature_var feature;
    KOVISpecObject_var builder;  // null for one that builds plainly
    KOVList<KOVFeature_var> stale;
    int next = 1;
    bool failed = false;
  };
  std::vector<Open> open;
  open.push_back({&feature, nullptr, StaleComponentsOf(feature)});
  while (true) {
    Open& top = open.back();
    if (top.next <= top.stale.Size()) {
      const KOVFeature_var component = top.stale[top.next++];
      if (!component) continue;
      if (KOVHasPlainAnswer<KOVISpecObject>(*component)) {
        open.push_back({component, nullptr, StaleComponentsOf(*component)});
      } else if (KOVISpecObject_var builder = StandardUpdateOf(*component)) {
        open.push_back({component, std::move(builder), StaleComponentsOf(*component)});
      } else if (UpdateComponent(*component, domain) != kUpdateSucceeded) {
        top.failed = true;
      }
      continue;
    }
    if (open.size() == 1) return Conclude(feature, top.failed, build);
    const int status = Conclude(*top.feature, top.failed, [&top] {
      return top.builder ? top.builder->Build() : BuildPlainly(*top.feature);
    });
    open.pop_back();
    if (status != kUpdateSucceeded) open.back().failed = true;
  }
}

int UpdateComponent(KOVFeature& component, const KOVBaseUnknown_var& domain) {
  if (KOVHasPlainAnswer<KOVISpecObject>(component)) {
    return UpdateFeature(component, domain, [&] { return BuildPlainly(component); });
  }
  const KOVISpecObject_var extended = &component;
  return extended ? extended->Update(domain) : kUpdateFailed;
}

// The text between the next two backquotes of `text`, which then goes on behind them.
std::string_view TakeQuoted(std::string_view& text) {
  const std::size_t open = text.find('`');
  const std::size_t close = text.find('`', open + 1);
  if (open == text.npos || close == text.npos) return {};
  const std::string_view quoted = text.substr(open + 1, close - open - 1);
  text.remove_prefix(close + 1);
  return quoted;
}

}  // namespace

KOVISpecObject_var KOVSpecObjectExt::Instanciate(const KOVUnicodeString& name,
                                                 const KOVIContainer_var& container,
                                                 int /*option*/) {
  KOVFeature& self = KOVFeature::Of(this);
  const KOVFeature_var instance =
      IsNull() ? nullptr : KOVFeature::Create(self.GetMetaObject(), container);
  if (!instance) return nullptr;
  if (!name.empty()) instance->SetString(KOVFeature::kName, name);
  if (!IsStartup(self)) instance->SetSpecObject(KOVFeature::kReference, &self);
  return instance;
}

KOVISpecObject_var KOVSpecObjectExt::GetReference() const {
  return KOVFeature::Of(this).Target(KOVFeature::kReference);
}

KOVUnicodeString KOVSpecObjectExt::GetName() const {
  return KOVFeature::Of(this).GetString(KOVFeature::kName);
}

HRESULT KOVSpecObjectExt::SetName(const KOVUnicodeString& name) {
  return KOVFeature::Of(this).SetString(KOVFeature::kName, name);
}

KOVUnicodeString KOVSpecObjectExt::GetDisplayName() const {
  const KOVFeature& self = KOVFeature::Of(this);
  if (self.HasValue(KOVFeature::kName)) return GetName();
  return self.IsA() + ('.' + std::to_string(self.Id()));
}

bool KOVSpecObjectExt::IsSubTypeOf(std::string_view lateType) const {
  return GetImpl()->IsAKindOf(lateType);
}

KOVISpecObject_var KOVSpecObjectExt::GetFather() const { return KOVFeature::Of(this).Father(); }

KOVIContainer_var KOVSpecObjectExt::GetFeatContainer() const {
  return IsNull() ? nullptr : KOVFeature::Of(this).Container();
}

KOVISpecAttribute_var KOVSpecObjectExt::GetAttribute(std::string_view name) const {
  KOVFeature& self = KOVFeature::Of(this);
  const KOVISpecAttrKey_var key = self.FindKey(name);
  return key && !IsNull() ? KOVNew<KOVISpecAttribute>(&self, key) : nullptr;
}

KOVISpecAttribute_var KOVSpecObjectExt::AddAttribute(std::string_view name, KOVAttrKind kind,
                                                     KOVAttrKind memberKind) {
  return KOVFeature::Of(this).AddKey(name, kind, memberKind) ? GetAttribute(name) : nullptr;
}

void KOVSpecObjectExt::Remove(const KOVBaseUnknown_var& component, int closing) {
  const KOVFeature_var feature = component;
  if (!feature) return;
  // Only what lies below this feature is its to delete.
  const KOVFeature* above = feature->Father();
  while (above != nullptr && !IsEqual(above)) above = above->Father();
  if (above == nullptr) return;
  // The plain removal is an erasure, which spares the feature an extension that it would lose at
  // once.
  if (KOVHasPlainAnswer<LifeCycleObject>(*feature)) {
    feature->Erase();
  } else if (LifeCycleObject_var lifeCycle = component) {
    lifeCycle->remove(closing);
  }
}

void KOVSpecObjectExt::remove(int /*closing*/) { KOVFeature::Of(this).Erase(); }

void KOVSpecObjectExt::EraseAsLastStep() { KOVFeature::Of(this).EraseAsLastStep(); }

int KOVSpecObjectExt::Update(const KOVBaseUnknown_var& domain) {
  return UpdateFeature(KOVFeature::Of(this), domain, [this] { return Build(); });
}

void KOVNoteStandardUpdate(const KOVMetaClass& implementation) {
  StandardUpdates().insert(&implementation);
}

int KOVSpecObjectExt::Build() { return BuildPlainly(KOVFeature::Of(this)); }

bool KOVSpecObjectExt::IsUpToDate() const { return KOVFeature::Of(this).IsUpToDate(); }

void KOVSpecObjectExt::SetUpToDate(bool upToDate) { KOVFeature::Of(this).SetUpToDate(upToDate); }

bool KOVSpecObjectExt::IsOlderThan(const KOVBaseUnknown_var& other) const {
  const KOVFeature_var feature = other;
  return feature && KOVFeature::Of(this).Age() < feature->ChangeStamp();
}

KOV_REGISTER_BOA(KOVISpecObject, KOVSpecObjectExt);
KOV_REGISTER_TIE(LifeCycleObject, KOVSpecObjectExt);

void KOVSpecDescendantsExt::AddChild(const KOVISpecObject_var& child, int position) {
  KOVFeature::Of(this).SetSpecObject(ChildListKey(), child, position);
}

void KOVSpecDescendantsExt::RemoveChild(const KOVISpecObject_var& child) {
  if (GetPosition(child) > 0) Remove(child);
}

int KOVSpecDescendantsExt::GetPosition(const KOVISpecObject_var& child) {
  return KOVFeature::Of(this).GetPosition(ChildListKey(), child);
}

void KOVSpecDescendantsExt::ChangePosition(const KOVISpecObject_var& child, int position) {
  KOVFeature::Of(this).SetListPosition(ChildListKey(), child, position);
}

KOVISpecObject_var KOVSpecDescendantsExt::GetChildAtPosition(int position) {
  return position > 0 ? KOVFeature::Of(this).Target(ChildListKey(), position) : nullptr;
}

int KOVSpecDescendantsExt::GetNumberOfChildren() {
  return KOVFeature::Of(this).GetListSize(ChildListKey());
}

void KOVSpecDescendantsExt::GetDirectChildren(const char* type,
                                              KOVListValKOVISpecObject_var& children) {
  // The interface is looked up by its name once the name is known, which the class of a child may
  // make it on being asked for.
  const KOVMetaClass* interface = nullptr;
  for (const KOVValue& child : KOVFeature::Of(this).Values(ChildListKey())) {
    const KOVBaseUnknown* object = child.Object();
    if (interface == nullptr) {
      object->GetImpl()->GetMetaObject();
      interface = KOVMetaClass::Find(type);
    }
    if (interface != nullptr && object->Answers(*interface)) children.Append(child.Object());
  }
}

void KOVSpecDescendantsExt::GetAllChildren(const char* type,
                                           KOVListValKOVISpecObject_var& children) {
  KOVAppendAllBelow(this, type, children);
}

void KOVAppendAllBelow(const KOVBaseUnknown* extension, std::string_view type,
                       KOVListValKOVISpecObject_var& list,
                       const std::function<bool(const KOVBaseUnknown_var&)>& enters) {
  KOVFeature::Of(extension).ForEachBelow([&](KOVFeature& component) {
    if (enters && !enters(&component)) return false;
    if (component.Answers(type)) list.Append(&component);
    return true;
  });
}

void KOVEOsmAlias::SetAlias(const KOVUnicodeString& alias) {
  KOVFeature::Of(this).SetString(KOVFeature::kName, alias);
}

KOVUnicodeString KOVEOsmAlias::GetAlias() {
  const KOVISpecObject_var feature = this;
  return feature ? feature->GetDisplayName() : KOVUnicodeString();
}

KOV_REGISTER_BOA(KOVIAlias, KOVEOsmAlias);

KOVUnicodeString KOVAliasOf(const KOVBaseUnknown_var& object) {
  if (KOVIAlias_var alias = object) return alias->GetAlias();
  return object ? object.Impl()->IsA() : "(null)";
}

KOVListValKOVISpecObject_var KOVSpecObjServices::ListInstances(
    const KOVBaseUnknown_var& reference) {
  KOVListValKOVISpecObject_var instances;
  if (KOVFeature_var feature = reference) {
    for (const KOVValue& instance : feature->Instances()) instances.Append(instance.Object());
  }
  return instances;
}

int KOVSpecObjServices::CountInstances(const KOVBaseUnknown_var& reference) {
  const KOVFeature_var feature = reference;
  return feature ? static_cast<int>(feature->Instances().size()) : 0;
}

HRESULT KOVSpecObjServices::PlugInstanceToReference(const KOVBaseUnknown_var& instance,
                                                    const KOVBaseUnknown_var& reference) {
  const KOVFeature_var feature = instance;
  if (!feature || instance == reference) return E_INVALIDARG;
  return reference ? feature->SetSpecObject(KOVFeature::kReference, reference)
                   : feature->Unset(KOVFeature::kReference);
}

std::uint64_t KOVSpecObjServices::Edits() { return KOVFeature::Edits(); }

bool KOVSpecObjServices::WillBeRemoved(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var self = feature;
  return self && self->IsBeingErased();
}

HRESULT KOVFEDelete(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var doomed = feature;
  if (!doomed) return E_INVALIDARG;
  // The feature may come back, or go, only as the replay has it.
  if (doomed->IsReplayed()) return E_FAIL;
  if (KOVISpecObject_var father = doomed->Father()) {
    father->Remove(doomed);
  } else if (LifeCycleObject_var lifeCycle = doomed) {
    lifeCycle->remove();
  } else if (Is<KOVIContainer>(doomed)) {
    doomed->Erase();
  }
  return doomed ? E_FAIL : S_OK;
}

HRESULT KOVSpecIsAStartUp(const KOVBaseUnknown_var& feature) {
  const KOVFeature_var candidate = feature;
  return candidate && IsStartup(*candidate) ? S_OK : E_FAIL;
}

KOVOsmSUHandler::KOVOsmSUHandler(std::string_view startup, std::string_view /*client*/,
                                 std::string_view catalog)
    : startup_(startup), catalog_(catalog) {}

KOVOsmSUHandler::KOVOsmSUHandler(std::string_view reference, std::string_view /*client*/)
    : startup_(TakeQuoted(reference)), catalog_(TakeQuoted(reference)) {}

HRESULT KOVOsmSUHandler::RetrieveSU(KOVISpecObject_var& startup) const {
  startup = KOVLayout::FindStartup(startup_, catalog_);
  return startup ? S_OK : E_FAIL;
}

HRESULT KOVOsmSUHandler::Instanciate(KOVISpecObject_var& feature,
                                     const KOVIContainer_var& container,
                                     const KOVUnicodeString& name) const {
  KOVISpecObject_var startup;
  feature = SUCCEEDED(RetrieveSU(startup)) ? startup->Instanciate(name, container) : nullptr;
  return feature ? S_OK : E_FAIL;
}
