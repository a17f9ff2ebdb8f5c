/*
 * Settles which encoding the authoring visualisation stream of a drawing gets.
 * DeclareVisuToGenerate, when it is given a loaded representation, registers the encoding of the
 * stream stored there as a parameter. ProvideSDsToDefine reads that parameter back in the "UPS"
 * import context and defines the stream with it; in other contexts it uses the default encoding.
 * The parameters are the only link between the two, as the class keeps no state.
 */
#include "KOVPLMStreams.h"

namespace {

// Written by DeclareVisuToGenerate and read by ProvideSDsToDefine, so both must use the same name.
constexpr const char* kVisuParameter = "DFTAuthoringVisuToGenerate";
constexpr const char* kDefaultEncoding = "UDL";

// Null parameters and a missing "ImportContext" both give an empty string, which matches none of
// the contexts tested here.
KOVString ImportContext(const KOVOmbImportExportParameters* parameters) {
  return parameters != nullptr ? parameters->GetParameter("ImportContext").value_or("") : "";
}

/// Drawings are served, and so are the 2D documents of other systems while they are converted.
bool Qualifies(const KOVOmbDocumentDescription& document, const KOVString& importContext) {
  return document.type == "KOVDrawing" ||
         (document.type == "KOVWQEN2DDocument" && importContext == "DOConverter");
}

KOVString StoredEncoding(const KOVIOmbRepRefLoadingStatus_var& representation) {
  if (!representation) return kDefaultEncoding;
  const auto stream =
      representation->GetStreamDescriptor(KOVOmbStreamDescriptorFormat_AuthoringVisu, {});
  // A representation without such a stream counts as having the default encoding, so a load
  // registers "UDL" for it.
  return stream ? stream->encoding : kDefaultEncoding;
}

}  // namespace

/// Defines the stream in which a drawing is shown without being opened, and notes at a load which
/// encoding that stream has.
class KOVDrwSDVisuDefinitionContext : public KOVOmbStreamDescriptorDefineContextAdapter {
  KOV_CLASS(KOVDrwSDVisuDefinitionContext, KOVIOmbStreamDescriptorDefineContext, Component,
            "KOVNull");

 public:
  HRESULT ProvideSDsToDefine(const KOVOmbDocumentDescription& document,
                             const KOVOmbImportExportParameters& parameters,
                             KOVOmbStreamDescriptors& streams) override {
    const KOVString importContext = ImportContext(&parameters);
    KOVString encoding = kDefaultEncoding;
    // In this context the document type is not tested, and the encoding comes from the parameter,
    // or is "UDL" if none was registered.
    if (importContext == "UPS") {
      encoding = parameters.GetParameter(kVisuParameter).value_or(kDefaultEncoding);
    } else if (!Qualifies(document, importContext)) {
      // Another document is no error: the list of streams is left as it is.
      return S_OK;
    }

    std::optional<KOVOmbStreamDescriptorDefinitionQualifiers> stream;
    if (!Succeeded(KOVOmbStreamDescriptorDefinitionQualifiers::Create(
            KOVOmbStreamDescriptorFormat_AuthoringVisu, {}, encoding, true, stream)) ||
        !Present(stream, "")) {
      return E_UNEXPECTED;
    }
    streams.push_back(*stream);
    return S_OK;
  }

  HRESULT DeclareVisuToGenerate(const KOVOmbDocumentDescription& document,
                                KOVOmbImportExportParameters* parameters, bool& declared) override {
    declared = false;
    if (!Qualifies(document, ImportContext(parameters))) return S_FALSE;

    KOVBaseUnknown_var loaded;
    // The presence of a loaded representation among the parameters is what marks a load. Without
    // parameters there is no load.
    const bool isLoad =
        parameters != nullptr && SUCCEEDED(parameters->GetObject(
                                     KOVOmbImportExportParameters::kLoadedRepresentation, loaded));
    // Outside a load the declaration succeeds at once and registers nothing. In a load it holds
    // only if the representation is there and its encoding could be registered.
    declared = !isLoad || (Present(loaded, "") && Succeeded(parameters->RegisterParameter(
                                                      kVisuParameter, StoredEncoding(loaded))));
    return declared ? S_OK : E_UNEXPECTED;
  }
};

KOV_REGISTER_BOA(KOVIOmbStreamDescriptorDefineContext, KOVDrwSDVisuDefinitionContext);
KOV_REGISTER_BY_NAME(KOVDrwSDVisuDefinitionContext);
