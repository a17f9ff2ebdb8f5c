// What the parameters of a document and the volatile ones have in common.
#pragma once

#include <variant>

#include "KOVQntParameters.h"

class KOVQntParameter : public KOVIQntParm {
 public:
  using Content = std::variant<std::monostate, double, KOVUnicodeString>;

  KOVIValue_var Value() const override;
  std::optional<double> RealValue() const override;
  HRESULT SetValue(double number) override;
  HRESULT SetValue(std::string_view text) override;

  virtual KOVIType_var Type() const = 0;
  double AsReal() const { return RealValue().value_or(0); }
  KOVUnicodeString AsString() const;
  static const char* ValueChanged() { return "ValueChanged"; }

  /// Whether a parameter of that type can hold the text.
  static bool Admits(const KOVIType_var& type, std::string_view text);

 protected:
  virtual bool HoldsText() const = 0;
  virtual Content Load() const = 0;
  virtual HRESULT Store(const Content& content) = 0;
  virtual void Changed() { KOVPublish(this, ValueChanged()); }

 private:
  HRESULT Change(const Content& content);
};

/// A set as a value: its text lists its parameters.
class KOVQntParameterSet : public KOVIQntParameterSet {
 public:
  static KOVIType_var Type();
  static double AsReal() { return 0; }
  KOVUnicodeString AsString() const;
};
