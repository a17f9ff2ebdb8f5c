/*
 * Exposes the name, size and orientation of a format feature by forwarding to its
 * KOVIDfsPrivateDrwFormat interface. Single values go through one template that takes the getter
 * as a member pointer. A feature without the interface gives E_UNEXPECTED and leaves the outputs
 * alone.
 */
#include "KOVDftFormats.h"
#include "ties/KOVIDftFormat.h"

/// The public face of a format feature.
class KOVDrwFormatExtIDftFormat : public KOVIDibFormat {
  KOV_CLASS(KOVDrwFormatExtIDftFormat, KOVIDibFormat, CachedExtension, "DrwFormat");

 public:
  HRESULT GetFormatName(KOVUnicodeString& name) override {
    return Read(&KOVIDfsPrivateDrwFormat::GetFormatName, name);
  }
  HRESULT GetSize(double& width, double& height) override {
    // Fetched once for both lengths, where two calls to Read would fetch it twice.
    const KOVIDfsPrivateDrwFormat_var format = GetImpl();
    if (!Present(format)) return E_UNEXPECTED;
    format->GetWidth(width);
    return format->GetHeight(height);
  }
  HRESULT GetOrientation(KOVSheetOrientation& orientation) override {
    return Read(&KOVIDfsPrivateDrwFormat::GetOrientation, orientation);
  }
  HRESULT GetWidth(double& width) override {
    return Read(&KOVIDfsPrivateDrwFormat::GetWidth, width);
  }
  HRESULT GetHeight(double& height) override {
    return Read(&KOVIDfsPrivateDrwFormat::GetHeight, height);
  }

 private:
  // Value is deduced from the getter and the output together, so their types must match exactly.
  template <class Value>
  HRESULT Read(HRESULT (KOVIDfsPrivateDrwFormat::*getter)(Value&), Value& value) {
    const KOVIDfsPrivateDrwFormat_var format = GetImpl();
    return Present(format) ? (*format.*getter)(value) : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVIDibFormat, KOVDrwFormatExtIDftFormat);
KOV_REGISTER_TIE(KOVIDftFormat, KOVDrwFormatExtIDftFormat);
