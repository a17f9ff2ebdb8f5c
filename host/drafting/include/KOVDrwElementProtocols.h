// What the host's tools ask of the elements of a drawing.
#pragma once

#include "KOVDocument.h"

KOV_HANDLES(KOVI2DProperties, KOVIDrwLinksEvent, KOVIDrwForLocalRef, KOVIMechanicalInstanciate,
            KOVIUseEntity, KOVI2DSubstituteColor, KOVIBaseAccess, NORVADrawingComponent,
            NORVADrawingView);

/// The element type of geometry.
constexpr unsigned char EltType_GEOM = 1;

class KOVI2DProperties : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DProperties, KOVBaseUnknown);

 public:
  virtual HRESULT GetElementType(unsigned char& type) = 0;
  virtual HRESULT GetElementSubType(int& subType) = 0;
  virtual HRESULT ResetProperties() = 0;
};

/// Told before and after the links of a feature change.
class KOVIDrwLinksEvent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwLinksEvent, KOVBaseUnknown);

 public:
  virtual void PreLinksEvent() = 0;
  virtual void PostLinksEvent() = 0;
};

/// An element of a detail that can be pointed at its reference again.
class KOVIDrwForLocalRef : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwForLocalRef, KOVBaseUnknown);

 public:
  virtual HRESULT SetLocalReference(const KOVISpecObject_var& detail,
                                    const KOVISpecObject_var& reference) = 0;
};

/// Answered by geometry and constraints.
class KOVIMechanicalInstanciate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIMechanicalInstanciate, KOVBaseUnknown);

 public:
  /// Makes the feature an instance of `reference`, and puts it out of date. Raises a KOVError when
  /// that is no other feature of its type.
  virtual void ResetReference(const KOVISpecObject_var& reference) = 0;
};

/// A feature that the user handles as one thing.
class KOVIUseEntity : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUseEntity, KOVBaseUnknown);

 public:
  virtual HRESULT IsUpToDate(bool& upToDate) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT CanDelete(bool& deletable) = 0;
  virtual HRESULT Delete() = 0;
  virtual HRESULT ForbidCCPServices(bool& forbidden) = 0;

  virtual HRESULT IsUsable(bool& usable) = 0;
  virtual HRESULT IsReference(const KOVBaseUnknown_var& user, const KOVBaseUnknown_var& context,
                              bool& isReference) = 0;
  /// Whether the feature may lie in `context`.
  virtual HRESULT IsValidContext(const KOVBaseUnknown_var& user, const KOVBaseUnknown_var& context,
                                 bool& valid) = 0;
};

/// The base of the use entities of drafting. What lies in a locked view cannot be deleted or cut.
class KOVDibUseEntityAdapter : public KOVIUseEntity {
  KOV_CLASS(KOVDibUseEntityAdapter, KOVIUseEntity, Component);

 public:
  HRESULT IsUpToDate(bool& upToDate) override;
  HRESULT Update() override { return UpdateDibComponent(); }
  HRESULT CanDelete(bool& deletable) override;
  HRESULT Delete() override;
  HRESULT ForbidCCPServices(bool& forbidden) override;

 protected:
  virtual HRESULT DeleteDibComponent();
  virtual bool IsDibUpToDate();
  virtual HRESULT UpdateDibComponent();
};

/// The base of use entities, as the feature modeler calls it.
using KOVEUseEntityFeatureAdaptor = KOVDibUseEntityAdapter;

/// Exchanges one colour for another, as when a drawing goes from a dark screen to paper. Each part
/// of a colour runs from 0 to 255.
class KOVI2DSubstituteColor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVI2DSubstituteColor, KOVBaseUnknown);

 public:
  virtual HRESULT SubstituteColor(int oldRed, int oldGreen, int oldBlue, int oldAlpha, int newRed,
                                  int newGreen, int newBlue, int newAlpha) = 0;
};

/// The base of those who answer it, which have nothing in common in this host.
using KOVE2DSubstituteColorAdapter = KOVI2DSubstituteColor;

/// Hue, saturation and lightness run from 0 to 255 too.
void ConvertIntRGBToIntHSL(int red, int green, int blue, int& hue, int& saturation, int& lightness);

class KOV2DLLoadServices {
 public:
  /// The container of a document's 2D layout; null when it has none.
  static KOVIContainer_var Get2DLAppliContFromCompound(const KOVICompoundContainer_var& compound);
};

/// Gives the object under which scripts know a feature.
class KOVIBaseAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIBaseAccess, KOVBaseUnknown);

 public:
  virtual HRESULT GetAutomationObject(KOVBaseUnknown** object) = 0;
};

/// A ditto, for scripts.
class NORVADrawingComponent : public KOVBaseUnknown {
  KOV_INTERFACE(NORVADrawingComponent, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetName() = 0;
};

/// A detail, for scripts.
class NORVADrawingView : public KOVBaseUnknown {
  KOV_INTERFACE(NORVADrawingView, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetName() = 0;
};
