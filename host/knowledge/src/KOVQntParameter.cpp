#include "KOVQntParameter.h"

#include <charconv>
#include <cmath>

namespace {

KOVIParmDictionary_var Types() { return KOVQntGlobalFunctions::GetParmDictionary(); }

}  // namespace

KOVIValue_var KOVQntParameter::Value() const {
  return std::holds_alternative<std::monostate>(Load()) ? nullptr : GetImpl();
}

std::optional<double> KOVQntParameter::RealValue() const {
  const Content content = Load();
  const double* number = std::get_if<double>(&content);
  return number != nullptr ? std::optional(*number) : std::nullopt;
}

HRESULT KOVQntParameter::SetValue(double number) {
  return HoldsText() || !std::isfinite(number) ? E_INVALIDARG : Change(number);
}

HRESULT KOVQntParameter::SetValue(std::string_view text) {
  return HoldsText() && Admits(Type(), text) ? Change(KOVUnicodeString(text)) : E_INVALIDARG;
}

HRESULT KOVQntParameter::Change(const Content& content) {
  if (content == Load()) return S_OK;
  const HRESULT status = Store(content);
  if (SUCCEEDED(status)) Changed();
  return status;
}

KOVUnicodeString KOVQntParameter::AsString() const {
  const Content content = Load();
  if (const auto* text = std::get_if<KOVUnicodeString>(&content)) return *text;
  if (!std::holds_alternative<double>(content)) return {};
  if (Type() == Types()->GetBooleanType()) return AsReal() != 0 ? "true" : "false";
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), AsReal()).ptr};
}

bool KOVQntParameter::Admits(const KOVIType_var& type, std::string_view text) {
  return type && (type == Types()->GetStringType() || type->EnumeratedValues().Locate(text) > 0);
}

KOVIType_var KOVQntParameterSet::Type() { return Types()->GetParameterSetType(); }

KOVUnicodeString KOVQntParameterSet::AsString() const {
  KOVUnicodeString text;
  for (const KOVIQntParm_var& parameter : Parameters()) {
    if (!text.empty()) text += ", ";
    text += parameter->Name() + '=' + KOVIValue_var(parameter)->AsString();
  }
  return text;
}
