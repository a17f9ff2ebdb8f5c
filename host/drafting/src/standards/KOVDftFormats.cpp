// The format features of a drawing, and the paper of its sheets.
#include <cmath>

#include "KOVDftModelToolbox.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVStandardDefinition.h"
#include "ties/KOVIDibCustomFormat.h"
#include "ties/KOVIFormatable.h"

namespace {

using Keys = KOVKeySetDraftCatalog;
constexpr KOVAttr kFormatList = Keys::GetKeyDrwDrawingFormatList();

const KOVStartup kFormat{"DrwFormat",
                         "DraftCatalog.feat",
                         kFeatureType,
                         {attr::String("StandardName"), attr::Real("Width"), attr::Real("Height")}};

// A sheet names its format and keeps the size, so that it has its paper in any drawing that it is
// pasted into.
const KOVStartup kSheetPaper{
    "DrwSheetBase",
    {attr::String("FormatName"), attr::Real("PaperLongSide"), attr::Real("PaperShortSide"),
     attr::Byte("Orientation", static_cast<int>(KOVSheetOrientation::Landscape))}};

bool IsPossible(KOVPaperSize size) {
  return size.width > 0 && size.height > 0 && std::isfinite(size.width + size.height);
}

bool IsCustom(const KOVBaseUnknown& format) {
  return !KOVFeature::Of(&format).HasValue("StandardName");
}

KOVFeature_var FindFormat(const KOVFeature_var& root, std::string_view name) {
  if (!root) return nullptr;
  for (const KOVValue& format : root->Values(kFormatList)) {
    if (format.Feature()->GetString(KOVFeature::kName) == name) return format.Feature();
  }
  return nullptr;
}

KOVFeature_var AddFormat(KOVFeature& root, const KOVDrwStdSheetFormat& definition) {
  KOVFeature_var format = root.CreateComponent(kFormatList, kFormat);
  if (!format) return nullptr;
  format->SetString(KOVFeature::kName, definition.name);
  format->SetDouble("Width", definition.size.width);
  format->SetDouble("Height", definition.size.height);
  return format;
}

class KOVDrwFormatExt : public KOVIDfsPrivateDrwFormat {
  KOV_CLASS(KOVDrwFormatExt, KOVIDfsPrivateDrwFormat, CachedExtension, "DrwFormat");

 public:
  KOVDrwStdSheetFormat GetDefinition() const {
    return {Self().GetString(KOVFeature::kName),
            {Self().GetDouble("Width"), Self().GetDouble("Height")}};
  }

  HRESULT GetFormatName(KOVUnicodeString& name) override {
    name = GetDefinition().name;
    return S_OK;
  }
  HRESULT GetWidth(double& width) override {
    width = GetDefinition().size.width;
    return S_OK;
  }
  HRESULT GetHeight(double& height) override {
    height = GetDefinition().size.height;
    return S_OK;
  }
  HRESULT GetOrientation(KOVSheetOrientation& orientation) override {
    orientation = GetDefinition().size.Orientation();
    return S_OK;
  }
  HRESULT GetStandardName(KOVUnicodeString& name) override {
    if (IsCustom(*this)) return E_FAIL;
    name = Self().GetString("StandardName");
    return S_OK;
  }

  HRESULT SetSize(KOVPaperSize size) {
    if (!IsPossible(size)) return E_INVALIDARG;
    Self().SetDouble("Width", size.width);
    return Self().SetDouble("Height", size.height);
  }

  HRESULT CommitChange(KOVFormatPropagation mode) override {
    using enum KOVFormatPropagation;
    if (mode < FormatOnly || mode > SheetsAndPrintAreas) return E_INVALIDARG;
    Self().SetUpToDate(true);
    return S_OK;
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }
};

class KOVDrwFormatManagerExt : public KOVIDrwFormatManager {
  KOV_CLASS(KOVDrwFormatManagerExt, KOVIDrwFormatManager, CachedExtension, "DrwRootBase");

 public:
  HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) override {
    if (KOVFeature::Of(this).GetPosition(kFormatList, format) == 0) return E_INVALIDARG;
    KOVListValKOVISpecObject_var users;
    KOVDfsFormatManagementToolbox::GetSheetsAssociatedWithFormat(format, users, this);
    if (!users.IsEmpty()) return E_FAIL;
    KOVFeature_var(format)->Erase();
    return S_OK;
  }

  HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                             KOVPaperSize size) override {
    if (format == nullptr || name.empty() || !IsPossible(size) || FindFormat(this, name) ||
        KOVDftFormatToolbox::IsPredefinedFormatName(name)) {
      return E_INVALIDARG;
    }
    return HandOut(AddFormat(KOVFeature::Of(this), {name, size}), format);
  }
};

class KOVDftSheetFormatExt : public KOVIDftSheetFormat {
  KOV_CLASS(KOVDftSheetFormatExt, KOVIDftSheetFormat, CachedExtension, "DrwSheetBase");

 public:
  HRESULT GetFormat(const IID& interface, void** format) override {
    const KOVFeature_var found = Format();
    const HRESULT status = HandOut(found, interface, format);
    return found || format == nullptr ? status : E_FAIL;
  }

  HRESULT SetFormat(const KOVIDftFormat_var& format) override {
    const KOVIFormatable_var source = format;
    return source ? SetPaper(source->GetDefinition()) : E_INVALIDARG;
  }

  KOVSheetOrientation GetSheetOrientation() const override {
    return static_cast<KOVSheetOrientation>(Self().GetInteger("Orientation"));
  }

  HRESULT SetSheetOrientation(KOVSheetOrientation orientation) override {
    using enum KOVSheetOrientation;
    if (orientation != Portrait && orientation != Landscape) return E_INVALIDARG;
    return Self().SetInteger("Orientation", static_cast<int>(orientation));
  }

  HRESULT FollowFormat(bool forgetPrintArea) override {
    const KOVIFormatable_var format = Format();
    if (!format) return E_FAIL;
    if (forgetPrintArea) {
      Self().Unset(Keys::GetKeySheetPrintAreaData());
      Self().Unset(Keys::GetKeySheetPrintAreaActivationState());
    }
    return SetPaper(format->GetDefinition());
  }

  HRESULT SetSheetFormat(const KOVDrwStdSheetFormat& format) override {
    const HRESULT status = SetPaper(format);
    return FAILED(status) ? status : SetSheetOrientation(format.size.Orientation());
  }

  KOVPaperSize GetPaperSize() const override {
    KOVPaperSize size{Self().GetDouble("PaperLongSide"), Self().GetDouble("PaperShortSide")};
    if (GetSheetOrientation() == KOVSheetOrientation::Portrait) std::swap(size.width, size.height);
    return size;
  }

 private:
  KOVFeature& Self() const { return KOVFeature::Of(this); }

  KOVFeature_var Format() const {
    return FindFormat(KOVDftModelToolbox::FindDrawing(Self().Container()),
                      Self().GetString("FormatName"));
  }

  HRESULT SetPaper(const KOVDrwStdSheetFormat& format) {
    if (!IsPossible(format.size)) return E_INVALIDARG;
    Self().SetDouble("PaperLongSide", std::max(format.size.width, format.size.height));
    Self().SetDouble("PaperShortSide", std::min(format.size.width, format.size.height));
    return Self().SetString("FormatName", format.name);
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVIDfsPrivateDrwFormat, KOVDrwFormatExt);
KOV_REGISTER_TIE(KOVIFormatable, KOVDrwFormatExt);
KOV_REGISTER_TIE(KOVIDibCustomFormat, KOVDrwFormatExt, IsCustom);
KOV_REGISTER_BOA(KOVIDrwFormatManager, KOVDrwFormatManagerExt);
KOV_REGISTER_BOA(KOVIDftSheetFormat, KOVDftSheetFormatExt);

HRESULT KOVAddStandardFormats(KOVFeature& root, const KOVStandardDefinition& standard) {
  for (const KOVDrwStdSheetFormat& definition : standard.formats) {
    if (FindFormat(&root, definition.name)) continue;
    const KOVFeature_var format = AddFormat(root, definition);
    if (!format) return E_FAIL;
    format->SetString("StandardName", standard.name);
  }
  return S_OK;
}

bool KOVDftFormatToolbox::IsPredefinedFormatName(std::string_view name) {
  return std::ranges::any_of(KOVStandardDefinition::All(), [&](const auto& standard) {
    return standard.FindFormat(name) != nullptr;
  });
}

HRESULT KOVDfsFormatManagementToolbox::IsAStandardFormat(std::string_view name,
                                                         const KOVBaseUnknown_var& drawing,
                                                         bool& isStandard) {
  const KOVFeature_var format = FindFormat(drawing, name);
  if (!format) return E_FAIL;
  isStandard = !IsCustom(*format);
  return S_OK;
}

HRESULT KOVDfsFormatManagementToolbox::GetSheetsAssociatedWithFormat(
    const KOVBaseUnknown_var& format, KOVListValKOVISpecObject_var& sheets,
    const KOVBaseUnknown_var& drawing) {
  const KOVFeature_var root = drawing;
  if (!root || root->GetPosition(kFormatList, format) == 0) return E_INVALIDARG;
  const KOVUnicodeString name = KOVFeature_var(format)->GetString(KOVFeature::kName);
  root->ForEachComponent([&](KOVFeature& child) {
    if (child.GetString("FormatName") == name) sheets.Append(&child);
  });
  return S_OK;
}

HRESULT KOVDfsFormatManagementToolbox::GetDefaultFormatForSheet(const KOVBaseUnknown_var& sheet,
                                                                KOVDrwStdSheetFormat& format) {
  const KOVStandardDefinition* standard = KOVStandardDefinition::Of(sheet);
  if (standard == nullptr) return E_FAIL;
  format = *standard->FindFormat(standard->sheetStyles.front().format);
  return S_OK;
}

HRESULT KOVDftStandardToolbox::ApplyDefaultFormat(const KOVBaseUnknown_var& sheet) {
  const KOVIDftSheetFormat_var paper = sheet;
  if (!paper) return E_INVALIDARG;
  KOVDrwStdSheetFormat format;
  const HRESULT status = KOVDfsFormatManagementToolbox::GetDefaultFormatForSheet(sheet, format);
  return FAILED(status) ? status : paper->SetSheetFormat(format);
}
