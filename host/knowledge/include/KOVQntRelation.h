// Relations: features that compute parameters from other parameters.
//
// A synchronous, active relation is evaluated when one of its in-parameters changes, or a parameter
// that it owns. A relation that is the child of another one is its control: it takes a change made
// to the father's results back into the father's own parameters. The father is evaluated after it,
// and does not wake it in turn. A relation is deleted with any parameter that it reads or writes.
#pragma once

#include <functional>

#include "KOVQntParameters.h"

KOV_HANDLES(KOVIQntRelation, KOVIQntRelationSet, KOVIQntManageUndo, KOVIZvoActivable,
            KOVIParmPathname, KOVIParmRestore, KOVIParmValuator);

struct KOVQnt {
  enum Boolean { False = 0, True = 1 };
  enum class Role { In, Out };
  enum class Access { NotSeen, ReadOnly, Write };
};

class KOVIQntRelation : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntRelation, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString Name() const = 0;
  virtual void Rename(const KOVUnicodeString& name) = 0;
  /// The relation in one line: "X, Y = Name(X, Y)".
  virtual KOVUnicodeString Show() const = 0;
  virtual KOVIType_var Type() const = 0;

  /// What a user interface may offer. The engine pays no heed to these three.
  virtual KOVQnt::Access UserAccess() const = 0;
  virtual void SetUserAccess(KOVQnt::Access access) = 0;
  virtual bool IsConst() const = 0;
  virtual void SetConst(bool constant) = 0;
  virtual bool IsHidden() const = 0;
  virtual void SetHidden(bool hidden) = 0;

  virtual void ClearParameters() = 0;
  /// Only a parameter that is a feature can be added.
  virtual HRESULT Add(const KOVBaseUnknown_var& parameter, KOVQnt::Role role) = 0;
  virtual HRESULT Suppress(const KOVBaseUnknown_var& parameter) = 0;
  virtual HRESULT Replace(const KOVBaseUnknown_var& parameter,
                          const KOVBaseUnknown_var& replacement) = 0;
  /// The in-parameters, then the out-parameters.
  virtual KOVListValKOVBaseUnknown_var Parameters() const = 0;
  virtual KOVListValKOVBaseUnknown_var OutParameters() const = 0;
  virtual KOVListValKOVBaseUnknown_var InParameters() const = 0;

  /// A relation that is not synchronous waits for the update of its feature.
  virtual bool IsSynchronous() const = 0;
  virtual void SetSynchronous(bool synchronous) = 0;
  virtual bool CanBeEvaluated() const = 0;
  virtual KOVQnt::Boolean Evaluate() = 0;
  /// False while an evaluation is owed.
  virtual bool IsUpdated() const = 0;
  virtual void SetNotUpdated() = 0;
  /// The parameters that an evaluation may write: the out-parameters and the relation's own.
  virtual KOVListValKOVBaseUnknown_var ModifiedParms() const = 0;

  /// Activating makes up for an evaluation that is owed.
  virtual void Activate() = 0;
  virtual void Desactivate() = 0;
  virtual KOVQnt::Boolean IsActivated() const = 0;
  virtual KOVIZvoActivable_var ActivityFacet() const = 0;

  /// The topmost feature above the relation.
  virtual KOVISpecObject_var Root() const = 0;
  /// Whether one of its parameters is a deleted feature of another document.
  virtual bool IsBroken() const = 0;

  /// This host has no publications, so these are the plain lists.
  KOVListValKOVBaseUnknown_var ParametersAndPubs() const { return Parameters(); }
  KOVListValKOVBaseUnknown_var OutParametersAndPubs() const { return OutParameters(); }
  KOVListValKOVBaseUnknown_var InParametersAndPubs() const { return InParameters(); }

  /// Whether the update of the feature makes up for an evaluation that is owed.
  virtual void IntegrateToUpdateProcess(bool integrated) = 0;
  virtual bool IsIntegratedToUpdateProcess() const = 0;
};

/// A feature that groups relations; the startup "RelationSet" of "Knowledge.feat".
class KOVIQntRelationSet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntRelationSet, KOVBaseUnknown);
};

class KOVIQntManageUndo : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIQntManageUndo, KOVBaseUnknown);

 public:
  /// True while the journal restores the results, so that the relation must not compute them.
  virtual bool IsBeingRestored() const = 0;
};

class KOVIZvoActivable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIZvoActivable, KOVBaseUnknown);

 public:
  virtual void Activate() = 0;
  virtual void Desactivate() = 0;
  virtual KOVQnt::Boolean IsActivated() const = 0;
};

class KOVIParmPathname : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmPathname, KOVBaseUnknown);

 public:
  /// The aliases from the root down to the object, separated by backslashes.
  virtual KOVUnicodeString Pathname() const = 0;
};

class KOVIParmRestore : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmRestore, KOVBaseUnknown);

 public:
  /// Brings the object's parameters back into agreement with it.
  virtual void Restore() = 0;
};

class KOVIParmValuator : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIParmValuator, KOVBaseUnknown);

 public:
  /// Evaluates now, and with it all that depends on the results.
  virtual KOVQnt::Boolean Valuate() = 0;
};

/// The base of the extensions that implement a relation. Their late types derive from "Relation".
class KOVQntRelation : public KOVSpecDescendantsExt {
 public:
  virtual KOVQnt::Boolean Evaluate() = 0;

  KOVUnicodeString Name() const { return GetDisplayName(); }
  void Rename(const KOVUnicodeString& name) { SetName(name); }
  KOVUnicodeString Show() const;
  KOVIType_var Type() const;
  KOVQnt::Access UserAccess() const;
  void SetUserAccess(KOVQnt::Access access);
  bool IsConst() const;
  void SetConst(bool constant);
  bool IsHidden() const;
  void SetHidden(bool hidden);

  void ClearParameters();
  HRESULT Add(const KOVBaseUnknown_var& parameter, KOVQnt::Role role);
  HRESULT Suppress(const KOVBaseUnknown_var& parameter);
  HRESULT Replace(const KOVBaseUnknown_var& parameter, const KOVBaseUnknown_var& replacement);
  KOVListValKOVBaseUnknown_var Parameters() const;
  KOVListValKOVBaseUnknown_var OutParameters() const;
  KOVListValKOVBaseUnknown_var InParameters() const;
  KOVListValKOVBaseUnknown_var ModifiedParms() const;

  bool IsSynchronous() const;
  void SetSynchronous(bool synchronous);
  bool CanBeEvaluated() const;
  bool IsUpdated() const;
  void SetNotUpdated();
  void Activate();
  void Desactivate();
  KOVQnt::Boolean IsActivated() const;
  KOVIZvoActivable_var ActivityFacet() const { return GetImpl(); }
  KOVISpecObject_var Root() const;
  bool IsBroken() const;
  void IntegrateToUpdateProcess(bool integrated);
  bool IsIntegratedToUpdateProcess() const;

  bool IsBeingRestored() const;
  KOVUnicodeString Pathname() const;
  void Restore();
  KOVQnt::Boolean Valuate();

 protected:
  /// Runs the body of `Evaluate`, whoever called it. What its writes wake is evaluated afterwards,
  /// so that no relation runs inside another or inside itself.
  KOVQnt::Boolean AsEvaluation(const std::function<KOVQnt::Boolean()>& body);

  KOVAttr ChildListKey() const override { return "Controls"; }
};
