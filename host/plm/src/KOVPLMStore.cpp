#include "KOVPLMStore.h"

#include "KOVTrace.h"

namespace {

struct Entry {
  KOVPLMComponent* component;
  KOVPLMComponent_var stored;
};

/// By physical id, which is also by age. It outlives every static object that holds a component.
auto& Entries() {
  static auto* entries = new std::map<KOVString, Entry, std::less<>>;
  return *entries;
}

class KOVAdpIdentificator : public KOVIAdpPLMIdentificator {
  KOV_CLASS(KOVAdpIdentificator, KOVIAdpPLMIdentificator, Component);

 public:
  KOVAdpIdentificator() {
    static long long issued = 0;
    physicalId_ = KOVFormatText("%032X", {++issued});
  }

  const KOVUnicodeString& GetPhysicalID() const override { return physicalId_; }

  HRESULT IsSameAs(const KOVIAdpPLMIdentificator_var& other, bool& same) const override {
    if (!other) return E_INVALIDARG;
    same = other->GetPhysicalID() == physicalId_;
    return S_OK;
  }

 private:
  KOVUnicodeString physicalId_;
};

class KOVAdpType : public KOVIAdpType {
  KOV_CLASS(KOVAdpType, KOVIAdpType, Component);

 public:
  explicit KOVAdpType(std::string_view name) : name_(name) {}
  const KOVUnicodeString& GetName() const override { return name_; }

 private:
  KOVUnicodeString name_;
};

class KOVPLMComponentAlias : public KOVIAlias {
  KOV_CLASS(KOVPLMComponentAlias, KOVIAlias, CachedExtension, "KOVPLMComponent");

 public:
  void SetAlias(const KOVUnicodeString& alias) override {
    Self().SetAttribute(KOVPLMComponent::kName, alias);
  }
  KOVUnicodeString GetAlias() override { return Self().GetAttribute(KOVPLMComponent::kName); }

 private:
  KOVPLMComponent& Self() const { return *static_cast<KOVPLMComponent*>(GetImpl()); }
};

}  // namespace

KOV_REGISTER_BOA(KOVIAlias, KOVPLMComponentAlias);

KOVPLMComponent::KOVPLMComponent(std::string_view plmType, std::string_view name)
    : identifier_(KOVNew<KOVAdpIdentificator>()), type_(KOVNew<KOVAdpType>(plmType)) {
  if (!name.empty()) attributes_.emplace_back(kName, name);
  Entries().emplace(identifier_->GetPhysicalID(), Entry{this, nullptr});
}

KOVPLMComponent::~KOVPLMComponent() { Entries().erase(identifier_.Get()->GetPhysicalID()); }

KOVPLMSaveStatus KOVPLMComponent::GetSaveStatus() const {
  if (!stored_) return KOVPLMSaveStatus::New;
  return changed_ ? KOVPLMSaveStatus::Changed : KOVPLMSaveStatus::Saved;
}

KOVListValKOVUnicodeString KOVPLMComponent::ListAttributes() const {
  KOVListValKOVUnicodeString names;
  for (const auto& [name, value] : attributes_) names.Append(name);
  return names;
}

KOVUnicodeString KOVPLMComponent::GetAttribute(std::string_view name) const {
  for (const auto& [known, value] : attributes_) {
    if (known == name) return value;
  }
  return {};
}

void KOVPLMComponent::SetAttribute(std::string_view name, std::string_view value) {
  MarkChanged();
  for (auto& [known, held] : attributes_) {
    if (known != name) continue;
    held = value;
    return;
  }
  attributes_.emplace_back(name, value);
}

HRESULT KOVPLMComponent::Save() {
  if (IsNull()) return E_FAIL;
  Entries().at(identifier_->GetPhysicalID()).stored = this;
  stored_ = true;
  changed_ = false;
  return S_OK;
}

bool KOVPLMComponent::IsLoaded() const {
  return !IsNull() && (resident_ || bags_ > 0 || GetSaveStatus() != KOVPLMSaveStatus::Saved);
}

HRESULT KOVPLMComponent::Unload() {
  if (GetSaveStatus() != KOVPLMSaveStatus::Saved) return E_FAIL;
  resident_ = false;
  return IsLoaded() ? S_FALSE : S_OK;
}

void KOVPLMComponent::Delete() {
  if (IsNull()) return;
  const KOVPLMComponent_var self = this;  // The store may hold the last other reference.
  Entries().erase(identifier_->GetPhysicalID());
  stored_ = false;
  ReleaseContent();
  MarkDeleted(true);
  Unbind();
}

KOVPLMComponent_var KOVPLMStore::Find(const KOVIAdpPLMIdentificator_var& identifier) {
  return identifier ? Find(identifier->GetPhysicalID()) : nullptr;
}

KOVPLMComponent_var KOVPLMStore::Find(std::string_view physicalId) {
  const auto found = Entries().find(physicalId);
  return found != Entries().end() ? found->second.component : nullptr;
}

KOVList<KOVPLMComponent_var> KOVPLMStore::List() {
  KOVList<KOVPLMComponent_var> components;
  for (const auto& [physicalId, entry] : Entries()) components.Append(entry.component);
  return components;
}

HRESULT KOVPLMStore::SaveAll() {
  KOVListValKOVBaseUnknown_var unsaved;
  for (const KOVPLMComponent_var& component : List()) {
    if (component->GetSaveStatus() != KOVPLMSaveStatus::Saved) unsaved.Append(component);
  }
  return KOVAdpOpenSaveServices::Save(unsaved);
}

void KOVPLMStore::Clear() {
  for (const KOVPLMComponent_var& component : List()) component->Delete();
}

HRESULT KOVAdpOpenSaveServices::Save(const KOVListValKOVBaseUnknown_var& components) {
  const KOVList<KOVPLMComponent_var> toSave = ListOf<KOVPLMComponent>(components);
  if (toSave.Size() != components.Size()) return E_INVALIDARG;
  HRESULT result = S_OK;
  for (const KOVPLMComponent_var& component : toSave) {
    const HRESULT status = component->Save();
    if (SUCCEEDED(result)) result = status;
  }
  return result;
}

HRESULT KOVOmbLifeCycleRootsBag::InsertRoot(const KOVBaseUnknown_var& root) {
  if (!root) return E_INVALIDARG;
  if (!roots_.Insert(root.Impl())) return S_FALSE;
  if (const KOVPLMComponent_var component = root) ++component->bags_;
  return S_OK;
}

void KOVOmbLifeCycleRootsBag::RemoveAll() {
  for (const KOVBaseUnknown_var& root : std::exchange(roots_, {})) {
    if (const KOVPLMComponent_var component = root) --component->bags_;
  }
}
