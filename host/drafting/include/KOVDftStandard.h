// Drafting standards: where they come from, and the copy that each drafting container keeps.
#pragma once

#include "KOVDftStyles.h"

KOV_HANDLES(KOVIDftStandard, KOVIDrwStandard, KOVIDftStandardManager, KOVIDftElementWithStandard,
            KOVIDftStdProvider, KOVIDftGlobalStandardManager);

/// The source of one standard.
class KOVIDftStdProvider : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftStdProvider, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetName() const = 0;
};

class KOVDftStdProviderFactory {
 public:
  /// Null for an unknown standard.
  static KOVIDftStdProvider_var CreateXMLStdProvider(std::string_view name);
};

/// The standard that a drafting container has imported.
class KOVIDftStandard : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftStandard, KOVBaseUnknown);

 public:
  virtual HRESULT GetName(KOVUnicodeString& name) const = 0;
};

class KOVIDrwStandard : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwStandard, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetStandardName() const = 0;
  /// The thickness number nearest to a width in millimetres. E_INVALIDARG unless that is positive.
  virtual HRESULT GetThicknessNumber(double width, int& thickness) const = 0;
};

/// Answered by the drafting containers.
class KOVIDftStandardManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftStandardManager, KOVBaseUnknown);

 public:
  /// Both answer E_FAIL when there is no such standard.
  virtual HRESULT GetCurrentStandardId(KOVUnicodeString& identifier) = 0;
  virtual HRESULT GetStandard(const KOVUnicodeString& identifier, KOVIDftStandard** standard) = 0;
};

/// Answered by the features of a container that has a standard.
class KOVIDftElementWithStandard : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftElementWithStandard, KOVBaseUnknown);

 public:
  virtual KOVIDftStandard_var GetStandard() = 0;
};

/// Answered by documents.
class KOVIDftGlobalStandardManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftGlobalStandardManager, KOVBaseUnknown);

 public:
  virtual HRESULT ApplyStandardToContainer(const KOVIContainer_var& container,
                                           const KOVIDftStdProvider_var& provider) = 0;
  /// To every drafting container of the document. E_FAIL when it has none.
  virtual HRESULT ApplyStandard(const KOVIDftStdProvider_var& provider) = 0;
};

class KOVDftStandardToolbox {
 public:
  static KOVListValKOVUnicodeString GetAvailableStandards();

  /// Makes a standard the current one of a drawing's container, and lists its formats in the
  /// drawing. The formats of an earlier standard stay, since sheets may have them.
  /// E_INVALIDARG for an unknown standard.
  static HRESULT InstallStandard(const KOVBaseUnknown_var& drawingRoot, std::string_view name);
  /// Gives a sheet the default format of its container's standard.
  static HRESULT ApplyDefaultFormat(const KOVBaseUnknown_var& sheet);

  /// The standard of a drafting container or of one of its features, or null.
  static KOVIDftStandard_var GetCurrentStandard(const KOVBaseUnknown_var& object);
  /// The same with the level of its definition. E_FAIL when there is none.
  static HRESULT GetCurrentStandard(const KOVBaseUnknown_var& object, const IID& interface,
                                    void** standard, int& level);

  /// Applies a style of the element's standard. E_INVALIDARG when the standard has no such style,
  /// or the element does not take that type.
  static HRESULT ApplyStyle(const KOVBaseUnknown_var& element, std::string_view styleType,
                            std::string_view styleName, DftStyleApplyContext context);
};

class KOVDbiStandardSwitchToolbox {
 public:
  /// S_OK when it can be, S_FALSE when the container has it already, E_INVALIDARG when the standard
  /// is unknown or the container is not for drafting.
  static HRESULT CheckStdCanBeImported(const KOVIContainer_var& container, std::string_view name);
  static HRESULT ImportDftStandard(const KOVIContainer_var& container, std::string_view name);
};

class KOVDibStandardToolbox {
 public:
  enum class SheetKind { Working = 0, Detail = 1 };

  /// The colour of the paper, each part from 0 to 255. A failure writes nothing.
  static HRESULT GetImbeddedSheetColor(const KOVBaseUnknown_var& standard, SheetKind kind, int& red,
                                       int& green, int& blue);
};
