// The picture of each new template, in the data warehouse.
#include "KOVDbiLibraryOperations.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVEnvironment.h"
#include "KOVPLMDwh.h"
#include "KOVPageFormats.h"
#include "KOVScopeGuard.h"
#include "KOVSettings.h"

namespace {

constexpr float kWidth = 400;
constexpr float kHeight = 300;
constexpr int kPerFlush = 50;

constexpr const char* kSettings = "DraftingLibrary";
const KOVSettingRepository::Defaults kDefaults{
    kSettings, {{"Repository", "PLM1"}, {"User", "MyUserName"}, {"Role", "MyUserRole"}}};

HRESULT Connect(KOVIPLMDwh& warehouse) {
  const auto setting = [](const char* key) {
    return KOVSettingRepository::GetRepository(kSettings)->ReadText(key).value_or("");
  };
  const char* password = KOVGetEnv("KOV_LIBRARY_PASSWORD");
  return warehouse.Connect(setting("Repository"), setting("Server"), setting("User"),
                           password != nullptr ? password : "", setting("Role"));
}

/// Seconds since 1970, with 366 days to every year.
std::uint32_t StampOf(const KOVTime& time) {
  const long long days = (time.GetYear() - 1970LL) * 366 + time.GetDayOfYear();
  return static_cast<std::uint32_t>(((days * 24 + time.GetHour()) * 60 + time.GetMinute()) * 60 +
                                    time.GetSecond());
}

/// S_FALSE when the template is passed over.
HRESULT StoreThumbnail(KOVIPLMDwh& warehouse, const library::Imported& imported) {
  const KOVIPLMComponent_var component = imported.component;
  const PLMICatalogPreview_var preview = imported.source;
  if (!Present(imported.source) || !Present(Is<KOVIDifTemplateLibraryAccess>(component)) ||
      !preview) {
    return S_FALSE;
  }
  KOVPixelImage_var image;
  preview->GetPreview(kWidth, kHeight, image);
  if (!Present(image, "")) return E_UNEXPECTED;
  std::string png;
  if (!Succeeded(WriteToMemoryPNGPixelImage(*image, png))) return S_FALSE;

  const KOVIAdpPLMIdentificator_var identifier = KOVDibPLMComponentsToolbox::GetAdpId(component);
  if (!Present(identifier)) return E_UNEXPECTED;
  // A refused write is reported, and counts as written for the flushes.
  Succeeded(warehouse.StoreStream(KOVPLMID::GetPLMIDFromAdpIdentificator(identifier), "Thumbnail",
                                  StampOf(KOVTime()), KOVCreateMemILockBytes(std::move(png))));
  return S_OK;
}

}  // namespace

HRESULT library::StoreThumbnails(const std::vector<Imported>& templates) {
  if (templates.empty()) return S_FALSE;
  const KOVIPLMDwh_var warehouse = GetDwhFactory();
  if (!Present(warehouse) || !Succeeded(Connect(*warehouse))) return E_UNEXPECTED;
  const KOVScopeGuard disconnect([&] {
    Succeeded(warehouse->Flush());
    warehouse->Close();
  });
  if (KOVDibPLMComponentsToolbox::IsCloud()) return S_OK;

  // The pairs are numbered whether they are written or not, and a pair passed over flushes nothing.
  for (int number = 1; const Imported& imported : templates) {
    const HRESULT status = StoreThumbnail(*warehouse, imported);
    if (FAILED(status)) return E_UNEXPECTED;
    if (number++ % kPerFlush == 0 && status == S_OK) Succeeded(warehouse->Flush());
  }
  return S_OK;
}
