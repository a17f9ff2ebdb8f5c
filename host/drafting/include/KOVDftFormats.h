// Paper formats, and the paper of a sheet. Sizes are in millimetres.
#pragma once

#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDftFormat, KOVIDibFormat, KOVIFormatable, KOVIDftCustomFormat, KOVIDibCustomFormat,
            KOVIDfsPrivateDrwFormat, KOVIDftSheetFormat, KOVIDrwFormatManager,
            KOVIDftDrawingFormats, KOVIDftFormatsManager, KOVIDibFormatsManager);

enum class KOVSheetOrientation { Portrait = 0, Landscape = 1 };

struct KOVPaperSize {
  double width = 0;
  double height = 0;

  KOVSheetOrientation Orientation() const {
    return width < height ? KOVSheetOrientation::Portrait : KOVSheetOrientation::Landscape;
  }
  bool operator==(const KOVPaperSize&) const = default;
};

/// A format as a standard defines it, turned the way in which it is normally used.
struct KOVDrwStdSheetFormat {
  KOVUnicodeString name;
  KOVPaperSize size;
};

/// How far the change of a format reaches.
enum class KOVFormatPropagation {
  /// The sheets that have the format keep their paper.
  FormatOnly = 1,
  /// They take the new size.
  Sheets = 2,
  /// They take it, and forget their print areas, which were laid out for the old paper.
  SheetsAndPrintAreas = 3,
};

class KOVIDftFormat : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFormat, KOVBaseUnknown);

 public:
  virtual HRESULT GetFormatName(KOVUnicodeString& name) = 0;
  virtual HRESULT GetWidth(double& width) = 0;
  virtual HRESULT GetHeight(double& height) = 0;
  virtual HRESULT GetOrientation(KOVSheetOrientation& orientation) = 0;
};

class KOVIDibFormat : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibFormat, KOVBaseUnknown);

 public:
  virtual HRESULT GetFormatName(KOVUnicodeString& name) = 0;
  virtual HRESULT GetSize(double& width, double& height) = 0;
  virtual HRESULT GetOrientation(KOVSheetOrientation& orientation) = 0;
  virtual HRESULT GetWidth(double& width) = 0;
  virtual HRESULT GetHeight(double& height) = 0;
};

/// A format as the drawing model hands it around.
class KOVIFormatable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIFormatable, KOVBaseUnknown);

 public:
  virtual KOVDrwStdSheetFormat GetDefinition() const = 0;
};

/// Answered by the formats that users define.
class KOVIDftCustomFormat : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftCustomFormat, KOVBaseUnknown);

 public:
  /// Sheets follow when the change is propagated. E_INVALIDARG unless both sides are positive.
  virtual HRESULT SetSize(KOVPaperSize size) = 0;
};

class KOVIDibCustomFormat : public KOVIDftCustomFormat {
  KOV_INTERFACE(KOVIDibCustomFormat, KOVIDftCustomFormat);
};

/// The format feature itself, behind its public interfaces.
class KOVIDfsPrivateDrwFormat : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDfsPrivateDrwFormat, KOVBaseUnknown);

 public:
  virtual HRESULT GetFormatName(KOVUnicodeString& name) = 0;
  virtual HRESULT GetWidth(double& width) = 0;
  virtual HRESULT GetHeight(double& height) = 0;
  virtual HRESULT GetOrientation(KOVSheetOrientation& orientation) = 0;
  /// Ends a change: the format is up to date again. E_INVALIDARG for an unknown mode.
  virtual HRESULT CommitChange(KOVFormatPropagation mode) = 0;
  /// E_FAIL for a custom format.
  virtual HRESULT GetStandardName(KOVUnicodeString& name) = 0;
};

/// The paper of a sheet. It reaches from the sheet's origin to the right and upwards.
class KOVIDftSheetFormat : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftSheetFormat, KOVBaseUnknown);

 public:
  /// E_FAIL when the drawing has no format of the name that the sheet asks for.
  virtual HRESULT GetFormat(const IID& interface, void** format) = 0;
  /// Keeps the orientation.
  virtual HRESULT SetFormat(const KOVIDftFormat_var& format) = 0;
  virtual KOVSheetOrientation GetSheetOrientation() const = 0;
  virtual HRESULT SetSheetOrientation(KOVSheetOrientation orientation) = 0;
  /// Takes the present size of the sheet's format.
  virtual HRESULT FollowFormat(bool forgetPrintArea) = 0;
  /// Takes both the size and the orientation.
  virtual HRESULT SetSheetFormat(const KOVDrwStdSheetFormat& format) = 0;
  /// As the sheet is oriented. Zero while it has no format.
  virtual KOVPaperSize GetPaperSize() const = 0;
};

/// The host's keeper of a drawing's custom formats.
class KOVIDrwFormatManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwFormatManager, KOVBaseUnknown);

 public:
  /// E_FAIL while a sheet has the format.
  virtual HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) = 0;
  /// E_INVALIDARG for a name that is empty, taken or predefined, and for an impossible size.
  virtual HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                                     KOVPaperSize size) = 0;
};

/// The formats that a drawing offers its sheets.
class KOVIDftDrawingFormats : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftDrawingFormats, KOVBaseUnknown);

 public:
  /// Replaces the list by the formats of the drawing's standard, then the custom ones.
  virtual HRESULT GetAvailableFormats(KOVListValKOVISpecObject_var& formats) = 0;
  virtual HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                                     KOVPaperSize size) = 0;
  virtual HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) = 0;
  /// `sheets`, if given, receives the sheets that were changed.
  virtual HRESULT PropagateFormatChange(const KOVIDftCustomFormat_var& format,
                                        KOVFormatPropagation mode,
                                        KOVListValKOVISpecObject_var* sheets) = 0;
  /// These two append.
  virtual HRESULT GetCustomFormats(KOVListValKOVISpecObject_var& formats) = 0;
  virtual HRESULT GetStandardFormats(KOVListValKOVISpecObject_var& formats) = 0;
};

/// The same for clients. Its listings append.
class KOVIDftFormatsManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftFormatsManager, KOVBaseUnknown);

 public:
  virtual HRESULT GetFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
  virtual HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                                     KOVPaperSize size) = 0;
  virtual HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) = 0;
  virtual HRESULT PropagateFormatChange(const KOVIDftCustomFormat_var& format,
                                        KOVFormatPropagation mode,
                                        KOVListValKOVBaseUnknown_var* sheets) = 0;
  virtual HRESULT GetCustomFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
  virtual HRESULT GetStandardFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
};

class KOVIDibFormatsManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibFormatsManager, KOVBaseUnknown);

 public:
  virtual HRESULT GetFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
  virtual HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDibCustomFormat** format,
                                     KOVPaperSize size) = 0;
  virtual HRESULT DeleteCustomFormat(const KOVBaseUnknown_var& format) = 0;
  virtual HRESULT PropagateFormatChange(const KOVBaseUnknown_var& format, KOVFormatPropagation mode,
                                        KOVListValKOVBaseUnknown_var* sheets) = 0;
  virtual HRESULT GetCustomFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
  virtual HRESULT GetStandardFormats(KOVListValKOVBaseUnknown_var& formats) = 0;
};

class KOVDftFormatToolbox {
 public:
  /// Whether any standard has a format of that name.
  static bool IsPredefinedFormatName(std::string_view name);
};

class KOVDfsFormatManagementToolbox {
 public:
  /// Whether the drawing's format of that name came from a standard. E_FAIL when it has none.
  static HRESULT IsAStandardFormat(std::string_view name, const KOVBaseUnknown_var& drawing,
                                   bool& isStandard);
  /// Appends the sheets of the drawing that have the format.
  static HRESULT GetSheetsAssociatedWithFormat(const KOVBaseUnknown_var& format,
                                               KOVListValKOVISpecObject_var& sheets,
                                               const KOVBaseUnknown_var& drawing);
  /// The format that the standard of the sheet's drawing gives a new sheet.
  static HRESULT GetDefaultFormatForSheet(const KOVBaseUnknown_var& sheet,
                                          KOVDrwStdSheetFormat& format);
};
