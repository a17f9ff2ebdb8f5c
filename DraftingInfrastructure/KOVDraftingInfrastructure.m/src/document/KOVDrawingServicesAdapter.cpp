/*
 * Implements what drawing roots share: a coordinate converter made on demand, the name of the
 * current standard, and a table of parameters by key. Converter and table live in optionals that
 * stay unset until first needed. A change of component state first runs the derived class's hook,
 * then may drop the table, and last reaches the base class.
 */
#include "KOVDrawingServicesAdapter.h"

#include "KOVDftStandard.h"
#include "KOVDrwTraces.h"

std::optional<KOVUnicodeString> StandardNameOf(const KOVBaseUnknown_var& container) {
  const KOVIDftStandardManager_var manager = container;
  KOVUnicodeString identifier;
  KOVIDftStandard_var standard;
  KOVUnicodeString name;
  // The order matters: each step uses what the one before filled in, and the first that fails ends
  // the chain with no name.
  if (manager && manager->GetCurrentStandardId(identifier) == S_OK &&
      manager->GetStandard(identifier, standard.Out()) == S_OK && standard &&
      standard->GetName(name) == S_OK) {
    return name;
  }
  return std::nullopt;
}

KOVDrwCoordConverter* KOVDrawingServicesAdapter::GetCoordConverter() {
  if (!converter_) {
    // The view that is current at this first call fixes the converter. A later change of view does
    // not renew it; only SetCoordConverter replaces it.
    converter_.emplace(KOVIDrawing_var(GetImpl())->GetCurrentSheet()->GetCurrentView());
  }
  return &*converter_;
}

void KOVDrawingServicesAdapter::SetCoordConverter(const KOVDrwCoordConverter* converter) {
  // Null keeps the present converter. Otherwise the contents are copied, so the caller's object
  // need not outlive the call.
  if (converter != nullptr) converter_ = *converter;
}

KOVUnicodeString KOVDrawingServicesAdapter::GetStandardName() {
  const KOVISpecObject_var root = GetImpl();
  const KOVIContainer_var container = root ? root->GetFeatContainer() : nullptr;
  if (!container) {
    Report(root ? "No container available." : "No ISpecObject interface found on drawing.");
  }
  return StandardNameOf(container).value_or("ISO");
}

HRESULT KOVDrawingServicesAdapter::GetParameter(const KOVUnicodeString& key,
                                                KOVBaseUnknown** value) {
  const KOVTraceScope scope(servicesTrace, "KOVDrawingServicesAdapter::GetParameter",
                            "(this=%#x[%s], Key=%s)\n", GetImpl(), GetImpl()->IsA(), key);
  // Without a table the answer is E_FAIL and the output stays untouched; a table that lacks the
  // key gives S_FALSE and a null output.
  if (!parameters_ || value == nullptr) return E_FAIL;
  const auto found = parameters_->find(key);
  if (found == parameters_->end()) {
    *value = nullptr;
    return S_FALSE;
  }
  servicesTrace.Indented("%sSucessfull request Param[%s]=%#x\n", key, found->second);
  *value = KOVBaseUnknown_var(found->second).Detach();
  return S_OK;
}

HRESULT KOVDrawingServicesAdapter::SetParameter(const KOVUnicodeString& key,
                                                const KOVBaseUnknown_var& value) {
  const KOVTraceScope scope(servicesTrace, "KOVDrawingServicesAdapter::SetParameter",
                            "(this=%#x[%s], Key=%s, IN Param=%#x)\n", GetImpl(), GetImpl()->IsA(),
                            key, value);
  // The table is made even if the null check below then fails, so later lookups answer S_FALSE
  // instead of E_FAIL.
  if (!parameters_) parameters_.emplace();
  const auto found = parameters_->find(key);
  if (found == parameters_->end()) {
    if (!value) return E_FAIL;
    servicesTrace.Indented("%sNew valid table entry, Param[%s]=%#x\n", key, value);
    parameters_->emplace(key, value);
    return S_OK;
  }

  servicesTrace.Indented("%sKey allready in table, Param[%s]=%#x\n", key, found->second);
  if (!value) {
    servicesTrace.Indented("%sKey is reset\n");
    parameters_->extract(found);  // The value goes only once the table is whole again.
    return S_FALSE;
  }
  if (found->second != value) {
    servicesTrace.Indented("%sNew value is different, Parameter is replaced\n");
    found->second = value;
  }
  return S_OK;
}

HRESULT KOVDrawingServicesAdapter::ChangeComponentState(
    ComponentState from, ComponentState to, const KOVSysChangeComponentStateContext* context) {
  OnServicesStateChange(to);
  // The exchange empties the member before the old values are destroyed, so a call that comes back
  // during their release finds no table.
  if (IsNull()) std::exchange(parameters_, std::nullopt);  // A value may hold these very services.
  return KOVBaseUnknown::ChangeComponentState(from, to, context);
}
