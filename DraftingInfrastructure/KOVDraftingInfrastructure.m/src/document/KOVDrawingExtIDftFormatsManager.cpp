/*
 * Serves requests about a drawing's formats by asking the drawing's own KOVIDftDrawingFormats
 * interface, fetched afresh in each call. The three listings go through one private helper, which
 * takes a pointer to the getter to run and copies the typed result into the caller's generic list.
 * The class is registered for two client interfaces, and a second CreateCustomFormat overload
 * creates through the first and then converts the result. A drawing without the interface gives
 * E_UNEXPECTED.
 */
#include "KOVDftFormats.h"
#include "ties/KOVIDibFormatsManager.h"

namespace {

void AppendPresent(const KOVListValKOVISpecObject_var& features,
                   KOVListValKOVBaseUnknown_var& objects) {
  for (const KOVISpecObject_var& feature : features) {
    // Absent features are dropped, so the list may grow by fewer entries than the source has.
    // Entries it already held stay.
    if (Present(feature)) objects.Append(feature);
  }
}

}  // namespace

/// The formats of a drawing, as both families of client interfaces see them.
class KOVDrawingExtIDftFormatsManager : public KOVIDftFormatsManager {
  KOV_CLASS(KOVDrawingExtIDftFormatsManager, KOVIDftFormatsManager, CachedExtension, "DrwDrawing",
            "Layout2DL");

 public:
  HRESULT GetFormats(KOVListValKOVBaseUnknown_var& formats) override {
    return List(&KOVIDftDrawingFormats::GetAvailableFormats, formats);
  }
  HRESULT GetCustomFormats(KOVListValKOVBaseUnknown_var& formats) override {
    return List(&KOVIDftDrawingFormats::GetCustomFormats, formats);
  }
  HRESULT GetStandardFormats(KOVListValKOVBaseUnknown_var& formats) override {
    return List(&KOVIDftDrawingFormats::GetStandardFormats, formats);
  }

  HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDftCustomFormat** format,
                             KOVPaperSize size) override {
    const KOVIDftDrawingFormats_var drawing = GetImpl();
    return Present(drawing) ? drawing->CreateCustomFormat(name, format, size) : E_UNEXPECTED;
  }

  HRESULT DeleteCustomFormat(const KOVIDftCustomFormat_var& format) override {
    const KOVIDftDrawingFormats_var drawing = GetImpl();
    return Present(drawing) ? drawing->DeleteCustomFormat(format) : E_UNEXPECTED;
  }

  HRESULT PropagateFormatChange(const KOVIDftCustomFormat_var& format, KOVFormatPropagation mode,
                                KOVListValKOVBaseUnknown_var* sheets) override {
    const KOVIDftDrawingFormats_var drawing = GetImpl();
    if (!Present(drawing)) return E_UNEXPECTED;
    // With no list to fill, the drawing's own result code goes back unchanged.
    if (sheets == nullptr) return drawing->PropagateFormatChange(format, mode, nullptr);

    KOVListValKOVISpecObject_var changed;
    if (!Succeeded(drawing->PropagateFormatChange(format, mode, &changed))) return E_UNEXPECTED;
    // Reached only after success, so on failure the caller's list is left as it was.
    AppendPresent(changed, *sheets);
    return S_OK;
  }

  // KOVIDibFormatsManager. Its other operations reach the ones above, with the format converted.
  HRESULT CreateCustomFormat(const KOVUnicodeString& name, KOVIDibCustomFormat** format,
                             KOVPaperSize size) {
    if (!Present(format, "")) return E_UNEXPECTED;
    *format = nullptr;
    KOVIDftCustomFormat_var created;
    // The cast selects the other overload. Success is then judged by whether created was filled,
    // not by the returned code.
    CreateCustomFormat(name, static_cast<KOVIDftCustomFormat**>(created.Out()), size);
    return Present(created) && Succeeded(HandOut(created, format)) ? S_OK : E_UNEXPECTED;
  }

 private:
  using Listing = HRESULT (KOVIDftDrawingFormats::*)(KOVListValKOVISpecObject_var&);

  HRESULT List(Listing listing, KOVListValKOVBaseUnknown_var& formats) {
    const KOVIDftDrawingFormats_var drawing = GetImpl();
    KOVListValKOVISpecObject_var features;
    if (!Present(drawing) || !Succeeded((*drawing.*listing)(features))) return E_UNEXPECTED;
    AppendPresent(features, formats);
    return S_OK;
  }
};

KOV_REGISTER_BOA(KOVIDftFormatsManager, KOVDrawingExtIDftFormatsManager);
KOV_REGISTER_TIE(KOVIDibFormatsManager, KOVDrawingExtIDftFormatsManager);
