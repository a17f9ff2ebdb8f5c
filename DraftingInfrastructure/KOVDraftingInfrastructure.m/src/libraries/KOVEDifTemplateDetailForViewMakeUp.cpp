#include "ties/KOVIDftViewMakeUp.h"
#include "ties/KOVIDibViewMakeUp.h"

namespace {

template <class T>
HRESULT Neutral(T* answer, std::type_identity_t<T> value) {
  if (answer == nullptr) return E_INVALIDARG;
  *answer = value;
  return KOVNeutralMakeUpAnswer;
}

HRESULT Refuse(const KOVHere& where = KOVHere::current()) {
  Report("NOT_AUTORIZED...", where);
  return E_FAIL;
}

}  // namespace

/// A detail template lies on no sheet, so its placement is the identity and cannot be changed.
class KOVEDifTemplateDetailForViewMakeUp : public KOVBaseUnknown {
  KOV_CLASS(KOVEDifTemplateDetailForViewMakeUp, KOVBaseUnknown, DataExtension,
            "PCCMemDIFDetailTemplate");

 public:
  HRESULT GetSheetOfView(KOVIDftSheet** /*sheet*/) { return E_FAIL; }

  HRESULT GetScale(double* scale) { return Neutral(scale, 1); }
  HRESULT GetScaleRelativeToSheet(double* scale) { return Neutral(scale, 1); }
  HRESULT GetAngle(double* angle) { return Neutral(angle, 0); }
  HRESULT GetPosition(double* x, double* y) {
    return FAILED(Neutral(x, 0)) ? E_INVALIDARG : Neutral(y, 0);
  }
  HRESULT GetAxisData(double* x, double* y) { return GetPosition(x, y); }
  HRESULT IsFrameVisible(bool* visible) { return Neutral(visible, true); }
  HRESULT GetMakeUpOption(unsigned char* option) { return Neutral(option, 1); }

  HRESULT SetScale(double /*scale*/) { return Refuse(); }
  HRESULT SetAngle(double /*angle*/) { return Refuse(); }
  HRESULT SetPosition(double /*x*/, double /*y*/) { return Refuse(); }
  HRESULT SetAxisData(double /*x*/, double /*y*/) { return Refuse(); }
  HRESULT SetFrameVisibility(bool /*visible*/) { return Refuse(); }
  HRESULT SetMakeUpOption(unsigned char /*option*/) { return Refuse(); }
  HRESULT LinkWith(const KOVIDftViewMakeUp_var& /*reference*/, const IUnknown* /*info*/) {
    return Refuse();
  }
  HRESULT RemoveViewLink() { return Refuse(); }
  HRESULT GetViewLink(KOVIDftViewMakeUp** /*reference*/, IUnknown** /*info*/) { return Refuse(); }
  HRESULT GetView(KOVIDftView** /*view*/) { return Refuse(); }
  HRESULT GetView(KOVIView** /*view*/) { return Refuse(); }
};

KOV_REGISTER_TIE(KOVIDftViewMakeUp, KOVEDifTemplateDetailForViewMakeUp);
KOV_REGISTER_TIE(KOVIDibViewMakeUp, KOVEDifTemplateDetailForViewMakeUp);
