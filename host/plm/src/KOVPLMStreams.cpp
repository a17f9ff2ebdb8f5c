#include "KOVPLMStreams.h"

std::optional<KOVOmbLoadableDataUniqueKey> KOVOmbLoadableDataUniqueKey::Create(
    KOVOmbStreamDescriptorFormat format, std::string_view role, std::string_view name,
    bool persistent) {
  if (role.empty()) return std::nullopt;
  return {{format, KOVString(role), KOVString(name), persistent}};
}

HRESULT KOVOmbStreamDescriptorDefinitionQualifiers::Create(
    KOVOmbStreamDescriptorFormat format, std::string_view name, std::string_view encoding,
    bool persistent, std::optional<KOVOmbStreamDescriptorDefinitionQualifiers>& qualifiers) {
  if (encoding.empty()) return E_INVALIDARG;
  qualifiers = {format, KOVString(name), KOVString(encoding), persistent};
  return S_OK;
}

HRESULT KOVOmbImportExportParameters::RegisterParameter(std::string_view name,
                                                        std::string_view value) {
  return texts_.emplace(name, value).first->second == value ? S_OK : E_FAIL;
}

std::optional<KOVString> KOVOmbImportExportParameters::GetParameter(std::string_view name) const {
  const auto found = texts_.find(name);
  if (found == texts_.end()) return std::nullopt;
  return found->second;
}

void KOVOmbImportExportParameters::SetObject(std::string_view name,
                                             const KOVBaseUnknown_var& object) {
  objects_.insert_or_assign(KOVString(name), object);
}

HRESULT KOVOmbImportExportParameters::GetObject(std::string_view name,
                                                KOVBaseUnknown_var& object) const {
  const auto found = objects_.find(name);
  if (found == objects_.end()) return E_FAIL;
  object = found->second;
  return S_OK;
}
