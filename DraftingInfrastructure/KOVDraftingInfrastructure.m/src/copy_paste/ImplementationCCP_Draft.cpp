/*
 * Adds to the general cut, copy and paste what the main container of a drawing needs: its format
 * lists and a filter for copies meant for a part. Each list starts from the base class's, gains
 * the extra formats that are registered, and ends with the drawing format pushed on top. That same
 * format is reported as the native one.
 */
#include "ImplementationCCP_Adapter.h"
#include "ties/KOVICutAndPastable.h"

using namespace format_name;

namespace {

// A name that is not registered is passed over, so no null enters the list.
void AppendRegistered(KOVListPtrKOVFormat& formats, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const KOVFormat* format = KOVFormat::GetRegisteredFormat(name)) formats.Append(format);
  }
}

}  // namespace

/// Cut, copy and paste in the main container of a drawing.
class ImplementationCCP_Draft : public ImplementationCCP_Adapter {
  KOV_CLASS(ImplementationCCP_Draft, KOVBaseUnknown, DataExtension, "KOVDrwCont");

 public:
  KOVListPtrKOVFormat ListExtractFormats() const override {
    KOVListPtrKOVFormat formats = ImplementationCCP_Adapter::ListExtractFormats();
    AppendRegistered(formats, {kPart, kDrawingToLayout, kLayoutToDrawing, kAnnotationsToDrawing});
    PushFormatOnTop(kDrawing, formats);
    return formats;
  }

  KOVListPtrKOVFormat ListPasteFormats() const override {
    KOVListPtrKOVFormat formats = ImplementationCCP_Adapter::ListPasteFormats();
    if (const KOVFormat* insertion = SpecBindOleInsertionFormat(kEmbedSource)) {
      formats.Append(insertion);
    }
    AppendRegistered(formats, {kLegacyResult, kLegacySpecification, kPart, kAnnotationsToDrawing,
                               kLayoutToDrawing});
    PushFormatOnTop(kDrawing, formats);
    return formats;
  }

 protected:
  const KOVFormat* GetNativeCCPFormat() const override {
    return KOVFormat::GetRegisteredFormat(kDrawing);
  }

  /// A part has no use for a drawing's root or its sheets.
  HRESULT PostBoundaryExtractFilter(Objects& boundary, const KOVFormat* format) const override {
    if (!Present(format, "")) return E_UNEXPECTED;
    if (!format->Match(kPart)) return S_OK;
    // Both classes are looked up on the first copy for a part and kept for the life of the
    // process.
    static const KOVMetaClass* const drawing = KOVMetaClass::Find("DrwDrawing");
    static const KOVMetaClass* const sheet = KOVMetaClass::Find("Sheet");
    const bool filtered =
        SUCCEEDED(FilterBoundary(boundary, drawing)) && SUCCEEDED(FilterBoundary(boundary, sheet));
    return Holds(filtered, "Unable to filter the boundary for PART CCP") ? S_OK : E_FAIL;
  }
};

KOV_REGISTER_TIE(KOVICutAndPastable, ImplementationCCP_Draft);
