// Parameters: named values that tell of their changes, with their factories and publishers.
#pragma once

#include <optional>

#include "KOVEvents.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIType, KOVIValue, KOVIQntParm, KOVIQntParameterSet, KOVIParmEvents,
            KOVIQntParmFactory, KOVIParmDictionary, KOVIParmPublisher, KOVIVisitor);

using KOVListValKOVIQntParm_var = KOVList<KOVIQntParm_var>;

/// The type of a value or of an instance.
class KOVIType : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIType, KOVBaseUnknown);

 public:
  virtual const KOVUnicodeString& Name() const = 0;
  /// The values of an enumeration; empty for any other type.
  virtual const KOVListValKOVUnicodeString& EnumeratedValues() const = 0;
};

/// A value of the type "Real", "ANGLE", "String", "Boolean" or "ParameterSet", or of an
/// enumeration. Every parameter answers it with its present value.
class KOVIValue : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIValue, KOVBaseUnknown);

 public:
  virtual KOVIType_var Type() const = 0;
  /// 0 for a value that is no number.
  virtual double AsReal() const = 0;
  bool AsBoolean() const { return AsReal() != 0; }
  /// The text form, which every value has.
  virtual KOVUnicodeString AsString() const = 0;
};

/// A parameter, also called a literal.
class KOVIQntParm : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntParm, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString Name() const = 0;
  /// Null while the parameter has no value.
  virtual KOVIValue_var Value() const = 0;
  /// The value as a number, without the cost of a handle.
  virtual std::optional<double> RealValue() const = 0;

  /// A new value raises the change event, then evaluates the relations that read the parameter.
  /// E_INVALIDARG for a value that the parameter's type cannot hold.
  virtual HRESULT SetValue(double number) = 0;
  virtual HRESULT SetValue(std::string_view text) = 0;
};

/// Answered by parameters. Subscribe with `AddCallback`.
class KOVIParmEvents : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmEvents, KOVBaseUnknown);

 public:
  /// The event that follows every change of the value, that by an undo, redo or abort included.
  virtual const char* ValueChanged() const = 0;
};

class KOVIQntParameterSet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntParameterSet, KOVBaseUnknown);

 public:
  /// Position 0 appends.
  virtual HRESULT AddParameter(int position, const KOVIQntParm_var& parameter) = 0;
  virtual KOVListValKOVIQntParm_var Parameters() const = 0;
};

/// Every container answers it, and makes features without a father. The volatile factory makes
/// parameters that belong to no document.
class KOVIQntParmFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntParmFactory, KOVBaseUnknown);

 public:
  virtual KOVIQntParm_var CreateReal(std::string_view name, double value) = 0;
  virtual KOVIQntParm_var CreateAngle(std::string_view name, double radians) = 0;
  virtual KOVIQntParm_var CreateString(std::string_view name, std::string_view value) = 0;
  virtual KOVIQntParm_var CreateBoolean(std::string_view name, bool value) = 0;
  /// Null when `value` is none of the type's.
  virtual KOVIQntParm_var CreateEnumerated(std::string_view name, const KOVIType_var& type,
                                           std::string_view value) = 0;
  virtual KOVIQntParameterSet_var CreateParameterSet(std::string_view name) = 0;
};

class KOVIParmDictionary : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmDictionary, KOVBaseUnknown);

 public:
  virtual KOVIType_var GetRealType() const = 0;
  virtual KOVIType_var GetAngleType() const = 0;
  virtual KOVIType_var GetStringType() const = 0;
  virtual KOVIType_var GetBooleanType() const = 0;
  virtual KOVIType_var GetParameterSetType() const = 0;
};

class KOVQntGlobalFunctions {
 public:
  static KOVIQntParmFactory_var GetVolatileFactory();
  static KOVIParmDictionary_var GetParmDictionary();
};

/// Is shown objects one by one.
class KOVIVisitor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIVisitor, KOVBaseUnknown);

 public:
  virtual HRESULT Visit(KOVBaseUnknown* object) = 0;
  /// Whether a recursive walk goes on below this publisher.
  virtual bool VisitPublisherForRecursion(const KOVIParmPublisher_var& publisher) = 0;
  /// Whether the visitor also wants the relations, which a walk otherwise leaves out.
  virtual bool SpecialDataNeeded() = 0;
};

/// The base of visitors: it goes everywhere and needs nothing special.
class KOVVisitorAdapter : public KOVIVisitor {
  KOV_CLASS(KOVVisitorAdapter, KOVIVisitor, Component);

 public:
  bool VisitPublisherForRecursion(const KOVIParmPublisher_var& /*publisher*/) override {
    return true;
  }
  bool SpecialDataNeeded() override { return false; }
};

/// Shows the parameters and further children of a feature to the knowledge engine.
class KOVIParmPublisher : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmPublisher, KOVBaseUnknown);

 public:
  /// Adds a user's parameter, set or relation, which must have no father; removing deletes it.
  virtual HRESULT AppendElement(const KOVISpecObject_var& element) = 0;
  virtual HRESULT RemoveElement(const KOVISpecObject_var& element) = 0;
  virtual bool AllowUserAppend() = 0;
  virtual KOVIQntParmFactory_var GetFactory() = 0;
  /// With `recursively` other than 0, each child that publishes is followed by its own children.
  virtual void VisitChildren(KOVIVisitor* visitor, int recursively) = 0;

  /// Both append the children that answer the interface named `type`.
  virtual void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children) = 0;
  virtual void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children) = 0;
};

/// The base of the extensions that answer KOVIParmPublisher. It publishes a feature's components.
class KOVQntBasicAdapter : public KOVBaseUnknown {
 public:
  virtual HRESULT AppendElement(const KOVISpecObject_var& element);
  virtual HRESULT RemoveElement(const KOVISpecObject_var& element);
  virtual bool AllowUserAppend() { return true; }
  virtual KOVIQntParmFactory_var GetFactory();
  virtual void VisitChildren(KOVIVisitor* visitor, int recursively);
  virtual void GetDirectChildren(const char* type, KOVListValKOVISpecObject_var& children);
  virtual void GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children);
};
