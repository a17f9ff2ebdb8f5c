/*
 * Stores a view's frame as attributes of a separate feature that the view's framing attribute
 * refers to. Each public call looks that feature up afresh through QueryFraming, so no copy of it
 * is kept here. SetFramePoints alone creates it; the getters and the two flag setters fail until
 * it exists. Points travel as a flat array of doubles, two to a point.
 */
#include "KOVDocument.h"
#include "KOVKeySetDraftCatalog.h"
#include "ties/KOVIDftFramingDefinition.h"

namespace {

constexpr KOVAttr kFraming = KOVKeySetDraftCatalog::GetKeyViewFramingDefinition();
constexpr KOVAttr kPoints = KOVKeySetDraftCatalog::GetKeyDfDrwFramingptliste();
constexpr KOVAttr kAvailability = KOVKeySetDraftCatalog::GetKeyDfDrwFramingavailability();
constexpr KOVAttr kStatus = KOVKeySetDraftCatalog::GetKeyDfDrwFramingstatus();

}  // namespace

/// Reads and writes a view's framing, a feature of its own that the first points bring about.
class KOVViewExtIFramingDefinition : public KOVBaseUnknown {
  KOV_CLASS(KOVViewExtIFramingDefinition, KOVBaseUnknown, CodeExtension, "View");

 public:
  HRESULT SetFramePoints(const double* points, int count) {
    if (count > 0 && points == nullptr) return E_INVALIDARG;
    KOVISpecAttrAccess_var framing = QueryFraming();
    if (!framing) {
      if (const HRESULT status = CreateFraming(framing); FAILED(status)) return status;
    }
    if (!framing->HasKey(kPoints)) return E_FAIL;
    // The points replace the stored ones whole: a frame keeps no point of a longer former one.
    return count > 0 ? framing->SetDoubles(kPoints, {points, 2 * static_cast<std::size_t>(count)})
                     : S_OK;
  }

  HRESULT GetFramePoints(int count, double* points) {
    const KOVISpecAttrAccess_var framing = QueryFraming();
    if (!framing || !framing->HasKey(kPoints)) return E_FAIL;
    // The caller's count must match the stored one, which GetFramingState reports: 8 stored
    // doubles are 4 points, so only a count of 4 gets the 8 values copied.
    if (count != framing->GetListSize(kPoints) / 2 || points == nullptr) return E_INVALIDARG;
    std::copy_n(framing->GetDoubles(kPoints).begin(), 2 * count, points);
    return S_OK;
  }

  HRESULT GetFramingState(bool* available, int* count, bool* status) {
    if (available == nullptr || count == nullptr || status == nullptr) return E_INVALIDARG;
    const KOVISpecAttrAccess_var framing = QueryFraming();
    if (!framing || !framing->HasKey(kPoints)) return E_FAIL;
    *count = framing->GetListSize(kPoints) / 2;
    // The count is already written by now, so a failure over a flag leaves the outputs partly
    // filled; only S_OK makes all three usable.
    if (!framing->HasKey(kAvailability)) return E_FAIL;
    *available = framing->GetBoolean(kAvailability);
    if (!framing->HasKey(kStatus)) return E_FAIL;
    *status = framing->GetBoolean(kStatus);
    return S_OK;
  }

  HRESULT SetFramingAvailability(bool available) { return SetFlag(kAvailability, available); }
  HRESULT SetFramingStatus(bool status) { return SetFlag(kStatus, status); }

 private:
  KOVISpecAttrAccess_var QueryFraming() const {
    const KOVISpecAttrAccess_var view = GetImpl();
    return view ? view->GetSpecObject(kFraming) : nullptr;
  }

  HRESULT CreateFraming(KOVISpecAttrAccess_var& framing) const {
    const KOVISpecObject_var view = GetImpl();
    // The new feature goes into the container of the view itself; without a view or container
    // nothing is created.
    const KOVIContainer_var container = view ? view->GetFeatContainer() : nullptr;
    if (!container) return E_FAIL;
    KOVISpecObject_var feature;
    KOVOsmSUHandler("DrwFraming", "", "DraftCatalog.feat").Instanciate(feature, container);
    if (!Present(feature)) return E_UNEXPECTED;
    const KOVISpecAttrAccess_var attributes = view;
    // From this link on, QueryFraming finds the feature, so a later call reuses it instead of
    // creating a second one.
    if (!attributes || FAILED(attributes->SetSpecObject(kFraming, feature))) return E_FAIL;
    framing = feature;
    return framing ? S_OK : E_NOINTERFACE;
  }

  HRESULT SetFlag(KOVAttr key, bool value) const {
    const KOVISpecAttrAccess_var framing = QueryFraming();
    return framing && framing->HasKey(key) ? framing->SetBoolean(key, value) : E_FAIL;
  }
};

KOV_REGISTER_TIE(KOVIDftFramingDefinition, KOVViewExtIFramingDefinition);
