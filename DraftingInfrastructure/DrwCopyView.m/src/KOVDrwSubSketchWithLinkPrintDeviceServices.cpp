#include "KOVDrwSubSketchWithLinkPrintDeviceServices.h"

#include "KOVDrawingModel.h"
#include "KOVDrwCopyView.h"
#include "KOVDrwSubSketchWithLinkGenerator.h"
#include "KOVDrwSubSketchWithLinkPrintDevice.h"

KOVPrintDevice_var KOVDrwSubSketchWithLinkPrintDeviceServices::CreateDevice(
    const KOVBaseUnknown_var& target) {
  if (!Is<KOVIDrwSubSketchWithLink>(target) && !Is<KOVIView>(target)) return nullptr;
  const auto generator = KOVNew<KOVDrwSubSketchWithLinkGenerator>();
  generator->SetFactory(target);
  auto device = KOVPrintDevice_var::Adopt(new KOVDrwSubSketchWithLinkPrintDevice);
  device->SetGenerator(generator.Get());
  return device;
}
