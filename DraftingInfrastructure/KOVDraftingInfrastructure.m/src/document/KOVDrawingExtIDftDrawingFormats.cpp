/*
 * Offers the formats a drawing can use and spreads changes made to custom ones. The available list
 * is made of the standard formats, narrowed by the drawing's current standard, followed by the
 * custom ones. Both kinds come from one attribute list, which Collect walks and AppendIfOf sorts
 * by origin. Creating and deleting custom formats is left to the format manager found on the same
 * object.
 */
#include "KOVDftStandard.h"
#include "KOVKeySetDraftCatalog.h"

namespace {

/// From this level of its standard on, a drawing also offers the formats of earlier standards.
constexpr int kLevelThatSharesFormats = 60;

// A null format, or one whose standard name cannot be read, belongs to no standard.
bool BelongsTo(const KOVIDfsPrivateDrwFormat_var& format, const KOVUnicodeString& standard) {
  KOVUnicodeString name;
  return format && SUCCEEDED(format->GetStandardName(name)) && name == standard;
}

}  // namespace

/// Lists the formats of a drawing, and passes on what concerns its custom ones.
class KOVDrawingExtIDftDrawingFormats : public KOVIDftDrawingFormats {
  KOV_CLASS(KOVDrawingExtIDftDrawingFormats, KOVIDftDrawingFormats, CachedExtension, "DrwDrawing",
            "Layout2DL");

 public:
  HRESULT GetAvailableFormats(KOVListValKOVISpecObject_var& formats) override {
    formats = OfferedStandardFormats();
    KOVListValKOVISpecObject_var custom;
    // If the custom formats cannot be collected, the standard ones are still offered. E_FAIL
    // therefore means that the final list is empty.
    if (SUCCEEDED(GetCustomFormats(custom))) formats.AppendAll(custom);
    return formats.IsEmpty() ? E_FAIL : S_OK;
  }

  HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                             KOVPaperSize size) override {
    const KOVIDrwFormatManager_var manager = GetImpl();
    return manager ? manager->CreateCustomFormat(name, format, size) : E_FAIL;
  }

  HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) override {
    const KOVIDrwFormatManager_var manager = GetImpl();
    return manager ? manager->DeleteCustomFormat(format) : E_FAIL;
  }

  HRESULT PropagateFormatChange(const KOVIDftCustomFormat_var& format, KOVFormatPropagation mode,
                                KOVListValKOVISpecObject_var* sheets) override {
    using enum KOVFormatPropagation;
    if (!Present(format, "")) return E_UNEXPECTED;
    // The other modes leave the sheets alone, and then `sheets` is not written either.
    if (mode == Sheets || mode == SheetsAndPrintAreas) {
      KOVListValKOVISpecObject_var users;
      if (SUCCEEDED(KOVDfsFormatManagementToolbox::GetSheetsAssociatedWithFormat(format, users,
                                                                                 GetImpl()))) {
        for (const auto& sheet : ListOf<KOVIDftSheetFormat>(users)) {
          // The flag is true only for SheetsAndPrintAreas; with Sheets the same sheets follow the
          // format but receive false.
          sheet->FollowFormat(mode == SheetsAndPrintAreas);
        }
      }
      if (sheets != nullptr) *sheets = std::move(users);
    }
    // The change is committed after the sheets have followed it, and this step alone decides the
    // result: a failed search for sheets does not show in it.
    const KOVIDfsPrivateDrwFormat_var feature = format;
    return feature ? feature->CommitChange(mode) : E_FAIL;
  }

  HRESULT GetCustomFormats(KOVListValKOVISpecObject_var& formats) override {
    return Collect(Origin::Custom, formats);
  }
  HRESULT GetStandardFormats(KOVListValKOVISpecObject_var& formats) override {
    return Collect(Origin::Standard, formats);
  }

 private:
  enum class Origin { Standard, Custom };

  KOVListValKOVISpecObject_var OfferedStandardFormats() {
    KOVListValKOVISpecObject_var formats;
    KOVIDftStandard_var standard;
    int level = 0;
    // Either failure offers no standard formats at all, even if some had already been collected.
    if (FAILED(GetStandardFormats(formats)) ||
        FAILED(KOVDftStandardToolbox::GetCurrentStandard(GetImpl(), standard.Id(), standard.Out(),
                                                         level))) {
      return {};
    }
    // At level 60 or above the list is returned whole. At 59, under a standard named "ISO", only
    // formats whose standard name is "ISO" remain.
    if (level >= kLevelThatSharesFormats) return formats;

    KOVUnicodeString name;
    if (FAILED(standard->GetName(name))) return {};
    formats.RemoveIf([&](const KOVISpecObject_var& format) { return !BelongsTo(format, name); });
    return formats;
  }

  /// A broken entry fails the walk, but does not stop it.
  HRESULT Collect(Origin origin, KOVListValKOVISpecObject_var& formats) {
    const KOVISpecAttrAccess_var root = GetImpl();
    // A drawing without attribute access counts as having no formats, which is a success.
    if (!root) return S_OK;
    constexpr KOVAttr kList = KOVKeySetDraftCatalog::GetKeyDrwDrawingFormatList();
    HRESULT result = S_OK;
    // Positions in the list start at 1, so a list of three is read at 1, 2 and 3.
    for (int position = 1; position <= root->GetListSize(kList); ++position) {
      if (!AppendIfOf(origin, root->GetSpecObject(kList, position), formats)) result = E_FAIL;
    }
    return result;
  }

  /// False when the entry is broken.
  bool AppendIfOf(Origin origin, const KOVBaseUnknown_var& entry,
                  KOVListValKOVISpecObject_var& formats) {
    if (!Present(entry, "Null format referenced as a child")) return false;
    const KOVIDftFormat_var format = entry;
    // An entry that is present but is not a format is skipped without failing the walk.
    if (!format) return true;

    KOVUnicodeString name;
    bool isStandard = false;
    if (!Succeeded(format->GetFormatName(name), "The format name could not be retrieved.") ||
        !Succeeded(KOVDfsFormatManagementToolbox::IsAStandardFormat(name, GetImpl(), isStandard),
                   "The format type could not be retrieved")) {
      return false;
    }
    // A format can be neither kind: a predefined name that is not standard here is left out of
    // both lists. For example, isStandard false with a predefined name makes isCustom false too.
    const bool isCustom = !isStandard && !KOVDftFormatToolbox::IsPredefinedFormatName(name);
    // The entry is tested against the requested origin only, so leaving it out is not an error and
    // the result is still true.
    if (origin == Origin::Standard ? isStandard : isCustom) formats.Append(entry);
    return true;
  }
};

KOV_REGISTER_BOA(KOVIDftDrawingFormats, KOVDrawingExtIDftDrawingFormats);
