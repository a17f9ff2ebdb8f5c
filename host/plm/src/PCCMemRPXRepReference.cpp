#include <unordered_map>

#include "KOVError.h"
#include "KOVPLMStore.h"
#include "ties/KOVIOmbRepRefFormatManagement.h"
#include "ties/KOVIOmbRepRefLoadingModeAccess.h"
#include "ties/KOVIOmbRepRefLoadingStatus.h"
#include "ties/KOVIPLMNavRepReference.h"
#include "ties/KOVIPsiRepRefDataAccess.h"
#include "ties/KOVIPsiRepresentationLoadMode.h"
#include "ties/KOVIPsiRepresentationReference.h"
#include "ties/PLMIRepReference.h"
#include "ties/PLMIRepReferenceDataAccess.h"

namespace {

const KOVMsgCatalog kPLMErrors{
    "KOVPLMError", {{"DocumentNotFree", "A representation needs a document of its own."}}};

auto& Holders() {
  static auto* holders = new std::unordered_map<const KOVDocument*, PCCMemRPXRepReference*>;
  return *holders;
}

/// Null when the library that defines the streams of drawings is not loaded.
KOVIOmbStreamDescriptorDefineContext_var StreamContext() {
  return KOVFillDictionary::CreateByName("KOVDrwSDVisuDefinitionContext");
}

}  // namespace

KOV_REGISTER_TIE(KOVIPsiRepresentationReference, PCCMemRPXRepReference);
KOV_REGISTER_TIE(PLMIRepReference, PCCMemRPXRepReference);
KOV_REGISTER_TIE(PLMIRepReferenceDataAccess, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIPsiRepRefDataAccess, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIPLMNavRepReference, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIPsiRepresentationLoadMode, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIOmbRepRefLoadingModeAccess, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIOmbRepRefFormatManagement, PCCMemRPXRepReference);
KOV_REGISTER_TIE(KOVIOmbRepRefLoadingStatus, PCCMemRPXRepReference);

PCCMemRPXRepReference::PCCMemRPXRepReference(std::string_view plmType, KOVDocument_var document,
                                             PLMRepReferenceKind kind)
    : KOVPLMComponent(plmType), document_(std::move(document)), kind_(kind) {
  if (!document_ || !Holders().emplace(document_.Get(), this).second) {
    throw KOVError("DocumentNotFree", "KOVPLMError");
  }
}

PCCMemRPXRepReference::~PCCMemRPXRepReference() { Holders().erase(document_.Get()); }

PCCMemRPXRepReference_var PCCMemRPXRepReference::Of(const KOVBaseUnknown_var& object) {
  const auto found = Holders().find(KOVDocumentOf(object).Get());
  if (found == Holders().end()) return object;
  return found->second;
}

KOVPLMSaveStatus PCCMemRPXRepReference::GetSaveStatus() const {
  const KOVPLMSaveStatus own = KOVPLMComponent::GetSaveStatus();
  return own == KOVPLMSaveStatus::Saved && !document_->IsSaved() ? KOVPLMSaveStatus::Changed : own;
}

HRESULT PCCMemRPXRepReference::Save() {
  if (!document_) return E_FAIL;
  if (const auto context = StreamContext()) {
    KOVOmbStreamDescriptors streams;
    const HRESULT status = context->ProvideSDsToDefine({GetDataType()}, parameters_, streams);
    if (FAILED(status)) return status;
    for (const auto& stream : streams) Define(stream);
  }
  document_->MarkSaved();
  return KOVPLMComponent::Save();
}

void PCCMemRPXRepReference::Load() {
  const bool wasLoaded = IsLoaded();
  KOVPLMComponent::Load();
  if (wasLoaded) return;
  if (const auto context = StreamContext()) {
    parameters_ = {};
    parameters_.SetObject(KOVOmbImportExportParameters::kLoadedRepresentation, this);
    bool declared = false;
    context->DeclareVisuToGenerate({GetDataType()}, &parameters_, declared);
    parameters_.SetObject(KOVOmbImportExportParameters::kLoadedRepresentation, nullptr);
  }
}

void PCCMemRPXRepReference::ReleaseContent() { document_->Close(); }

KOVBaseUnknown_var PCCMemRPXRepReference::GetData() {
  if (!IsLoaded()) Load();
  return document_;
}

HRESULT PCCMemRPXRepReference::RetrieveApplicativeContainer(std::string_view name,
                                                            KOVIContainer_var& container) {
  const KOVDocument_var document = GetData();
  container = document ? document->GetCompoundContainer()->GetContainer(name) : nullptr;
  return container ? S_OK : E_FAIL;
}

HRESULT PCCMemRPXRepReference::ChangeLoadingMode(KOVRepLoadMode mode) {
  mode_ = mode;
  return GetData() ? S_OK : E_FAIL;
}

KOVUnicodeString PCCMemRPXRepReference::GetLoadingModeName() const {
  if (mode_ == KOVRepLoadMode::Visualization) return "Visualization_Mode";
  return mode_ == KOVRepLoadMode::BRep ? "PartBRep_Mode" : "Edit_Mode";
}

HRESULT PCCMemRPXRepReference::DeclareLoadableData(const KOVOmbLoadableDataUniqueKey& key,
                                                   std::string_view encoding) {
  if (encoding.empty()) return E_INVALIDARG;
  if (!Define({key.format, key.name, KOVString(encoding), key.persistent})) return S_FALSE;
  MarkChanged();
  return S_OK;
}

bool PCCMemRPXRepReference::Define(const KOVOmbStreamDescriptorDefinitionQualifiers& stream) {
  if (GetStreamDescriptor(stream.format, stream.name)) return false;
  streams_.push_back(stream);
  return true;
}

std::optional<KOVOmbStreamDescriptorDefinitionQualifiers>
PCCMemRPXRepReference::GetStreamDescriptor(KOVOmbStreamDescriptorFormat format,
                                           std::string_view name) const {
  for (const auto& stream : streams_) {
    if (stream.format == format && stream.name == name) return stream;
  }
  return std::nullopt;
}

void PCCMemRPXRepReference::StoreStream(std::string_view name, std::string bytes) {
  contents_.insert_or_assign(KOVString(name), std::move(bytes));
}

std::optional<std::string> PCCMemRPXRepReference::ReadStream(std::string_view name) const {
  const auto found = contents_.find(name);
  if (found == contents_.end()) return std::nullopt;
  return found->second;
}

HRESULT KOVPLMComponentInterfacesServices::GetPLMComponentOf(const KOVBaseUnknown_var& object,
                                                             KOVIPLMComponent_var& component) {
  component = object;
  if (!component) component = PCCMemRPXRepReference::Of(object);
  return component ? S_OK : E_FAIL;
}

KOVIContainer_var KOVPLMApplicativeContainerServices::Retrieve(
    const KOVIPLMComponent_var& component, std::string_view name) {
  KOVIContainer_var container;
  if (const KOVIPsiRepRefApplicativeDataAccess_var data = component) {
    data->RetrieveApplicativeContainer(name, container);
  }
  return container;
}
