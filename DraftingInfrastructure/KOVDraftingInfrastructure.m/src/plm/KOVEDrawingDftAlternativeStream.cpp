/*
 * Declares a CGM or SVG stream beside the normal visualisation of a drawing, if the environment
 * asks for that format. AddAlternativeStream first rules out formats that are switched off or
 * already declared, then checks that the representation holds a drawing, and only then declares
 * the stream. A flag for each format remembers success for the life of the extension.
 */
#include "KOVDftPLMServices.h"
#include "KOVDibPLMComponentsToolbox.h"
#include "KOVDocument.h"
#include "KOVEnvironment.h"
#include "KOVPLMStreams.h"

namespace {

// Read once, when the library is loaded.
const bool kGenerateCgm = KOVGetEnv("KOV_DFT_Generate_CGM") != nullptr;
// Only the presence of a variable counts: one set to "0" switches its format on as well.
const bool kGenerateSvg = KOVGetEnv("KOV_DFT_GENERATE_SVG_AND_UDL") != nullptr;

}  // namespace

/// Declares, on the representation of a drawing, the further formats in which it is to be shown.
class KOVEDrawingDftAlternativeStream : public KOVIDftAlternativeStream {
  KOV_CLASS(KOVEDrawingDftAlternativeStream, KOVIDftAlternativeStream, DataExtension,
            "PCCMemRPXRepReference");

 public:
  HRESULT AddAlternativeStream(const KOVUnicodeString& format) override {
    const bool isCgm = format == "CGM";
    if (!Holds(isCgm || format == "SVG")) return E_UNEXPECTED;
    // A reference, so that the assignment after the declaration reaches the flag of the right
    // format.
    bool& declared = isCgm ? cgmDeclared_ : svgDeclared_;
    if (!(isCgm ? kGenerateCgm : kGenerateSvg) || declared) return S_FALSE;
    if (const HRESULT status = CheckHoldsDrawing(); status != S_OK) return status;

    const KOVIOmbRepRefFormatManagement_var formats = GetImpl();
    const auto key = KOVOmbLoadableDataUniqueKey::Create(KOVOmbStreamDescriptorFormat_AuthoringVisu,
                                                         "ALTERNATIVE", format, true);
    if (!formats || !key) return E_FAIL;
    const HRESULT status = formats->DeclareLoadableData(*key, format);
    // After a failure the flag stays false, and a later call tries again.
    declared = SUCCEEDED(status);
    return status;
  }

 private:
  /// S_FALSE for a representation of anything else.
  HRESULT CheckHoldsDrawing() const {
    KOVIContainer_var container;
    if (!Succeeded(KOVDbiPLMComponentsToolbox::GetApplicativContainer(GetImpl(), "KOVDrwCont",
                                                                      container))) {
      return E_UNEXPECTED;
    }
    // A call that succeeds without giving a container means that the representation has no
    // drawing, which is no error.
    if (!container) return S_FALSE;
    const KOVILinkableObject_var linkable = container;
    const KOVDocument_var document = linkable ? linkable->GetDocument() : nullptr;
    if (!Present(document, "")) return E_UNEXPECTED;
    // The container alone is not proof enough; the document that holds it must be a drawing too.
    return IsKindOf(document, "KOVDrawing") ? S_OK : S_FALSE;
  }

  bool cgmDeclared_ = false;
  bool svgDeclared_ = false;
};

KOV_REGISTER_BOA(KOVIDftAlternativeStream, KOVEDrawingDftAlternativeStream);
