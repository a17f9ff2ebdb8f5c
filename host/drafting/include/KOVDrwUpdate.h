// The order in which a drawing is updated, and the versions that say what must be upgraded first.
#pragma once

#include <functional>

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwUpdateObservable, KOVIDrwUpdateListener, KOVIUpgradeDrwUpdate, KOVIDftVersion,
            KOVIDbiSetVersion);

/// A feature that takes part in the update.
class KOVIDrwUpdateObservable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwUpdateObservable, KOVBaseUnknown);

 public:
  virtual KOVListValKOVISpecObject_var GetListDependencies() = 0;
  /// Whether the feature, its reference and all that they depend on, to any depth, are up to date.
  virtual bool IsDrwUpToDate() = 0;
};

/// A feature that depends on others.
class KOVIDrwUpdateListener : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwUpdateListener, KOVBaseUnknown);

 public:
  /// One of its dependencies has changed status.
  virtual HRESULT OnUpdateStatusChanged(bool upToDate) = 0;
  virtual HRESULT AddUpdateDependencies(const KOVListValKOVBaseUnknown_var& dependencies) = 0;
  /// What it computed can no longer be trusted.
  virtual HRESULT OnCacheInvalid() = 0;
};

/// Asked before each update. Answers S_FALSE when there is nothing to upgrade.
class KOVIUpgradeDrwUpdate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUpgradeDrwUpdate, KOVBaseUnknown);

 public:
  virtual HRESULT Upgrade() = 0;
};

/// The base of the update extensions of drawing, sheet, view and detail.
class KOVCompDrwUpdateAdapter : public KOVIDrwUpdateObservable {
  KOV_CLASS(KOVCompDrwUpdateAdapter, KOVIDrwUpdateObservable, Component);

 public:
  /// The dependencies that were added.
  KOVListValKOVISpecObject_var GetListDependencies() override;
  bool IsDrwUpToDate() override;

  virtual HRESULT OnUpdateStatusChanged(bool upToDate);
  /// A feature depends on its own components anyway; the others are stored as its inputs.
  virtual HRESULT AddUpdateDependencies(const KOVListValKOVBaseUnknown_var& dependencies);
  virtual HRESULT OnCacheInvalid();
  /// Has the feature computed anew.
  virtual HRESULT Upgrade();
};

class KOVDrwUpdateToolbox {
 public:
  /// Proposes `dependency` to the KOVIDrwUpdateListener of `dependent`.
  static HRESULT AddDependency(const KOVBaseUnknown_var& dependent,
                               const KOVBaseUnknown_var& dependency);

  /// Upgrades the dependencies of a drawing or sheet, updates those that are out of date, and marks
  /// it up to date unless one failed. A locked view stays as it is, which is no failure. A pass
  /// that upgraded any of its drawing is followed by one more, which upgrades nothing, for what the
  /// upgrades put out of date behind them.
  static int UpdateDependencies(const KOVBaseUnknown_var& dependent,
                                const KOVBaseUnknown_var& domain);

  /// Updates a drawing's dependencies. Far down drawings held by views in one another, the drawings
  /// below it are updated first, from the innermost, so that the stack does not grow with them.
  static int UpdateDrawing(const KOVBaseUnknown_var& drawing, const KOVBaseUnknown_var& domain);

  /// Runs `update`, the detail's own work, unless it has already failed in the running update. Far
  /// down a chain of nested details the rest of the chain is updated first, from its end, so that
  /// the stack does not grow with the chain.
  static int UpdateDetail(const KOVBaseUnknown_var& detail, const KOVBaseUnknown_var& domain,
                          const std::function<int()>& update);
};

class KOVIDftVersion : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftVersion, KOVBaseUnknown);

 public:
  virtual HRESULT GetVersion(int& version) = 0;
  virtual HRESULT SetVersion(int version) = 0;
};

class KOVIDbiSetVersion : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiSetVersion, KOVBaseUnknown);

 public:
  virtual HRESULT SetVersion(int version) = 0;
};

/// Keeps the version in an integer attribute. One without a value reads as 0.
class KOVDbiVersionAdapter : public KOVIDftVersion {
  KOV_CLASS(KOVDbiVersionAdapter, KOVIDftVersion, Component);

 public:
  HRESULT GetVersion(int& version) override;
  HRESULT SetVersion(int version) override;
  virtual const char* GetVersionSpecAttr() { return "DftVersion"; }
};
