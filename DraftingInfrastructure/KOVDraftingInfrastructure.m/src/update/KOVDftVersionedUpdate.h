// What the update extensions of views and of details have in common.
#pragma once

#include <functional>
#include <optional>

#include "KOVDrawingModel.h"
#include "KOVDrwUpdate.h"

/// The "DftVersion" stamp of the views and details that need no upgrade.
constexpr int kCurrentDftVersion = 621000;

class KOVDftVersionedUpdate : public KOVCompDrwUpdateAdapter {
 protected:
  /// S_OK keeps a candidate dependency, S_FALSE drops it.
  virtual HRESULT CheckDependency(const KOVBaseUnknown_var& candidate) = 0;

  /// Answers as `CheckDependency` does, for a listing that has already looked at what it lists for.
  using Check = std::function<HRESULT(const KOVBaseUnknown_var& candidate)>;

  /// Appends the candidates that `check`, by default `CheckDependency`, keeps.
  void KeepAccepted(const KOVListValKOVBaseUnknown_var& candidates,
                    KOVListValKOVISpecObject_var& kept, const Check& check = {});
  static void Keep(const KOVISpecObject_var& dependency, KOVListValKOVISpecObject_var& kept);

  /// Keeps the accepted elements of the dress-up, then the accepted dittos. False when one of the
  /// two listings cannot be had.
  bool KeepAnnotationsAndDittos(const KOVIView_var& view, KOVListValKOVISpecObject_var& kept,
                                const Check& check = {});

  /// The whole of `AddUpdateDependencies`, traced under that name.
  HRESULT AddAcceptedDependencies(const char* traceName,
                                  const KOVListValKOVBaseUnknown_var& candidates);

  /// The version of the feature; 0 when it cannot be read.
  int ReadVersion() const;
  /// Stamps an old feature with the current version and upgrades it; S_FALSE for any other.
  HRESULT UpgradeFrom(int version);
};
