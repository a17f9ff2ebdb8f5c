// Drawings in the product data.
#pragma once

#include "KOVPLMRepresentations.h"

KOV_HANDLES(KOVIDftDrawingPLMServices, KOVIDrwDrawingPLMServices, KOVIDftHVBContainerAccess,
            KOVIDftAlternativeStream, KOVIDibAppKeys, KOVIADrawingDrawing, KOVIDftDrawing);

/// The orientation that a client asks of a new drawing's first sheet.
enum KOVDftNewSheetOrientation : unsigned {
  KOVDftOrientationOfStyle = 0,
  KOVDftPortrait = 1,
  KOVDftLandscape = 2,
};

/// The older form of KOVIDftDrawingPLMServices. An operation that gives a handle gives null on any
/// failure.
class KOVIDrwDrawingPLMServices : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDrawingPLMServices, KOVBaseUnknown);

 public:
  /// Both replace the list.
  virtual HRESULT GetAvailableStandards(KOVListValKOVUnicodeString& standards) = 0;
  virtual HRESULT GetSheetStyles(const KOVUnicodeString& standard,
                                 KOVListValKOVUnicodeString& styles) = 0;
  /// `orientation` is a KOVDftNewSheetOrientation. Without a `type` it is "Drawing".
  virtual KOVBaseUnknown_var NewDrawingRep(const KOVUnicodeString& standard,
                                           const KOVUnicodeString& sheetStyle, unsigned orientation,
                                           const KOVBaseUnknown_var& type = {},
                                           const KOVIAdpEnvironment_var& environment = {}) = 0;
  /// The drawing root of a representation.
  virtual KOVBaseUnknown_var GetDrawing(const KOVBaseUnknown_var& representation) = 0;
  virtual KOVBaseUnknown_var GetPLMRepresentation(const KOVBaseUnknown_var& object) = 0;
};

/// Answered by the class that is created by the name "KOVDrawingPLMServicesImpl".
class KOVIDftDrawingPLMServices : public KOVIDrwDrawingPLMServices {
  KOV_INTERFACE(KOVIDftDrawingPLMServices, KOVIDrwDrawingPLMServices);

 public:
  /// `scale` is "NormalScale", "LargeScale", "ExtraLargeScale" or "SmallScale".
  virtual KOVBaseUnknown_var NewDrawingRepWithScale(
      const KOVUnicodeString& standard, const KOVUnicodeString& sheetStyle,
      const KOVUnicodeString& scale, unsigned orientation, const KOVBaseUnknown_var& type = {},
      const KOVIAdpEnvironment_var& environment = {}) = 0;
};

/// Answered by the class that is created by the name "KOVDftHVBContainerAccessImpl".
class KOVIDftHVBContainerAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftHVBContainerAccess, KOVBaseUnknown);

 public:
  /// The container of the modeler's geometry in the drawing that holds `feature`.
  virtual HRESULT GetHVBContainer(const KOVBaseUnknown_var& feature, const IID& interface,
                                  void** container) = 0;
};

class KOVIDftAlternativeStream : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftAlternativeStream, KOVBaseUnknown);

 public:
  /// Declares the stream "CGM" or "SVG" on a representation. S_FALSE when there is nothing to do.
  virtual HRESULT AddAlternativeStream(const KOVUnicodeString& format) = 0;
};

/// Named texts by which an application knows an object.
class KOVIDibAppKeys : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibAppKeys, KOVBaseUnknown);

 public:
  virtual HRESULT GetType(KOVUnicodeString& type) = 0;
  /// Replaces the list.
  virtual HRESULT GetListOfKey(KOVListValKOVUnicodeString& keys) = 0;
  /// E_FAIL for a key that is not listed.
  virtual HRESULT GetValue(const KOVUnicodeString& key, KOVUnicodeString& value) = 0;
  /// What the application adds to the host's keys, and how many of those it hides.
  virtual int CountOwnKeys() = 0;
  virtual int CountHiddenKeys() = 0;
};

/// Takes the type and the values from the object as the knowledge engine sees it.
class KOVDibAppKeysAdapter : public KOVIDibAppKeys {
 public:
  HRESULT GetType(KOVUnicodeString& type) override;
  HRESULT GetValue(const KOVUnicodeString& key, KOVUnicodeString& value) override;
};

/// The keys of a component are its attributes.
class KOVDibAppKeysPLMAdapter : public KOVDibAppKeysAdapter {
 public:
  HRESULT GetListOfKey(KOVListValKOVUnicodeString& keys) override;
};

/// A drawing root as a script sees it.
class KOVIADrawingDrawing : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIADrawingDrawing, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetName() = 0;
};

class KOVDftDrawingPLMServices {
 public:
  /// E_FAIL and null when the representation holds no drawing.
  static HRESULT GetDrawingRoot(const KOVBaseUnknown_var& representation,
                                KOVIDftDrawing_var& drawing);
};

class KOVDbiPLMSheetToolbox {
 public:
  /// Whether the object is a sheet of a drawing that is in the product data. E_INVALIDARG for null.
  static HRESULT IsPLMSheetContext(const KOVBaseUnknown_var& object, bool& isInContext);
};
