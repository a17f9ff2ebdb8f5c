// What commands and applications get from a drawing beyond its features.
#pragma once

#include "KOVDftModelToolbox.h"

KOV_HANDLES(KOVIDrawingServices, KOVIDrwTechnoSpec);

/// The computer of hidden lines. This host projects edges but hides none.
class KOVHLRComputer {};

/// Answered by the root of a drawing or 2D layout, and by its container.
class KOVIDrawingServices : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrawingServices, KOVBaseUnknown);

 public:
  /// The services own what these two give.
  virtual KOVHLRComputer* GetHlrMotor() = 0;
  /// That of the view which was current at the first call, until another is set.
  virtual KOVDrwCoordConverter* GetCoordConverter() = 0;
  virtual KOVUnicodeString GetStandardName() = 0;
  /// Keeps a copy.
  virtual void SetCoordConverter(const KOVDrwCoordConverter* converter) = 0;
  /// Has an effect only on a container without a drawing.
  virtual void SetStandard(const KOVUnicodeString& name) = 0;

  /// A table of objects that commands leave for one another. It is no part of the document.
  /// Reading answers S_FALSE for an unknown key, and E_FAIL before anything was set.
  virtual HRESULT GetParameter(const KOVUnicodeString& key, KOVBaseUnknown** value) = 0;
  /// Null removes the key and answers S_FALSE, or E_FAIL when there is none.
  virtual HRESULT SetParameter(const KOVUnicodeString& key, const KOVBaseUnknown_var& value) = 0;
};

enum class KOVTechnoScope { Own = 0, Ancestors = 1, OwnAndAncestors = 2 };

/// The features that applications attach to a drawing, a sheet or a view, which then owns them.
class KOVIDrwTechnoSpec : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwTechnoSpec, KOVBaseUnknown);

 public:
  virtual HRESULT AddTechnoFeature(const KOVBaseUnknown_var& feature) = 0;
  /// The feature lives on, without a father.
  virtual HRESULT RemoveTechnoFeature(const KOVBaseUnknown_var& feature) = 0;
  /// Appends those that answer the interface, as that interface. E_INVALIDARG when the last holder
  /// that was looked at has none.
  virtual HRESULT ListTechnoFeatures(const IID& interface, KOVTechnoScope scope,
                                     KOVListValKOVBaseUnknown_var* features) = 0;
  /// These two add copies.
  virtual HRESULT CopyTechnoFeatures(const KOVListValKOVBaseUnknown_var* features) = 0;
  virtual HRESULT CopyTechnoFeature(const KOVBaseUnknown_var& feature) = 0;
};
