// A representation as the content of a file, or as a picture. All of it happens in memory.
#pragma once

#include <cstdint>

#include "KOVPrint.h"

KOV_HANDLES(KOVPixelImage);

enum class KOVPageFormat { Svg, Pdf, PostScript };

/// One page of the size of the paper. E_INVALIDARG for paper without an area, or with a side
/// longer than the generator can address (some 1,480 metres).
HRESULT KOVPrintToMemory(const KOV2DRep_var& rep, const KOVPrintParameters& parameters,
                         KOVPageFormat format, std::string& bytes);

class KOVPixelImage : public KOVBaseUnknown {
  KOV_CLASS(KOVPixelImage, KOVBaseUnknown, Component);

 public:
  /// The whole representation on white, as large as it fits. Null for an impossible size.
  static KOVPixelImage_var Render(const KOV2DRep_var& rep, int width, int height);

  int width = 0;
  int height = 0;
  /// Row by row from the top, each pixel as 0xAARRGGBB.
  std::vector<std::uint32_t> pixels;
};

HRESULT WriteToMemoryPNGPixelImage(const KOVPixelImage& image, std::string& bytes);
