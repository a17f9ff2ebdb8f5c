// Styles: named sets of values that a standard defines for a type of element.
#pragma once

#include "KOVDftFormats.h"

KOV_HANDLES(KOVIDftStyle, KOVIDftElementWithStyle, KOVIDbiStyleProvider);

enum class DftStyleApplyContext { Creation = 0, Modification = 1 };

class KOVIDftStyle : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftStyle, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetName() const = 0;
  /// The type of element that it is for, such as "Sheet".
  virtual KOVUnicodeString GetType() const = 0;
  /// E_FAIL when the style has no value of that name.
  virtual HRESULT GetValue(std::string_view name, KOVUnicodeString& value) const = 0;
};

class KOVIDftElementWithStyle : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftElementWithStyle, KOVBaseUnknown);

 public:
  virtual HRESULT ApplyGraphicProperties(const KOVIDftStyle_var& style,
                                         DftStyleApplyContext context) = 0;
  /// The types of style that the element can take.
  virtual HRESULT GetStyleTypes(KOVListValKOVUnicodeString& types) = 0;
};

/// Gives a sheet the format and orientation of a style, and leaves the rest to a derived class.
class KOVDftElementWithStyleForSheetAdapter : public KOVIDftElementWithStyle {
 public:
  HRESULT ApplyGraphicProperties(const KOVIDftStyle_var& style,
                                 DftStyleApplyContext /*context*/) override {
    return SetStyle(style);
  }
  HRESULT GetStyleTypes(KOVListValKOVUnicodeString& types) override {
    return GetCompliantStyleTypes(types);
  }

  virtual HRESULT SetStyle(const KOVIDftStyle_var& style);
  virtual HRESULT GetCompliantStyleTypes(KOVListValKOVUnicodeString& types);
  virtual HRESULT DoApplySheetStyle(const KOVIDftStyle_var& style) = 0;
};

/// The orientation that a sheet style gives, and whether it allows the other.
enum class KOVSheetStyleOrientation {
  Portrait = 0,
  Landscape = 1,
  PortraitOnly = 2,
  LandscapeOnly = 3,
};

struct KOVDrwStdSheetStyle {
  KOVUnicodeString name;
  KOVSheetStyleOrientation orientation = KOVSheetStyleOrientation::Landscape;
  KOVUnicodeString format;
  /// Whether generated views keep their axes in place, rather than their centres.
  bool fixedAxis = false;
};

/// Answered by the provider of a standard.
class KOVIDbiStyleProvider : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiStyleProvider, KOVBaseUnknown);

 public:
  /// Appends them, the default one first.
  virtual HRESULT ListSheetStyles(KOVList<KOVDrwStdSheetStyle>& styles) = 0;
};
