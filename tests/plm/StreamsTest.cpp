/*
 * Checks which visualisation streams a drawing gets, from switches in the environment, from the
 * document type and import context, and from what a loaded drawing already carries. The switches
 * are read at process start, so their test runs a reporting function in child processes. The other
 * tests ask the definition context or the components directly and compare the encodings as one
 * text.
 */
#include <cstdlib>
#include <iostream>

#include "HostTest.h"
#include "KOVDftPLMServices.h"
#include "KOVPLMStore.h"

namespace {

using Parameters = KOVOmbImportExportParameters;

constexpr const char* kCgmSwitch = "KOV_DFT_Generate_CGM";
constexpr const char* kSvgSwitch = "KOV_DFT_GENERATE_SVG_AND_UDL";
constexpr const char* kVisu = "DFTAuthoringVisuToGenerate";

PCCMemRPXRepReference_var NewDrawing() {
  return KOVIDftDrawingPLMServices_var(KOVFillDictionary::CreateByName("KOVDrawingPLMServicesImpl"))
      ->NewDrawingRep("ISO", "Default", 0);
}

std::string Encodings(const KOVOmbStreamDescriptors& streams) {
  std::string text;
  // Each encoding ends with a semicolon, so CGM and SVG together read "CGM;SVG;" and no stream
  // gives an empty text.
  for (const auto& stream : streams) text += stream.encoding + ";";
  return text;
}

void SetSwitches(bool cgm, bool svg) {
  for (const auto& [name, on] : {std::pair(kCgmSwitch, cgm), std::pair(kSvgSwitch, svg)}) {
    on ? setenv(name, "", 1) : unsetenv(name);
  }
}

/// Prints the streams of a new drawing, and what further requests answer.
[[noreturn]] void ReportStreams() {
  const PCCMemRPXRepReference_var drawing = NewDrawing();
  const auto layout = KOVNew<PCCMemRPXRepReference>("Shape", KOVDocument::New("KOVPart"));
  const KOVIDftAlternativeStream_var streams = layout;
  // Has to be asked before the container is created below, since the same request is repeated
  // afterwards for comparison.
  const HRESULT withoutContainer = streams->AddAlternativeStream("SVG");
  KOVIFactoryOfContainers_var(layout->Document()->GetCompoundContainer())
      ->CreateContainer("KOVDrwCont");
  // The report goes to the error stream because that is what a death test matches. The operands
  // are evaluated from left to right, so the streams are listed before SVG is requested again.
  std::cerr << '[' << Encodings(drawing->Streams()) << "] again "
            << KOVIDftAlternativeStream_var(drawing)->AddAlternativeStream("SVG") << " part "
            << withoutContainer << streams->AddAlternativeStream("SVG") << std::endl;
  // Ends the child at once with the code the test expects, without running destructors.
  std::_Exit(0);
}

class StreamsTest : public HostTest {
 protected:
  KOVIOmbStreamDescriptorDefineContext_var context =
      KOVFillDictionary::CreateByName("KOVDrwSDVisuDefinitionContext");
};

TEST_F(StreamsTest, TheSwitchesCountAsTheyWereWhenTheProcessStarted) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Starts the program anew.
  for (const bool cgm : {false, true}) {
    for (const bool svg : {false, true}) {
      // The child inherits these values when it starts. With SVG alone switched on it then flips
      // the switches to CGM alone, yet must still report "[SVG;]". The "11" at the end is two
      // answers of S_FALSE, one without and one with the container.
      SetSwitches(cgm, svg);
      const std::string streams = std::string(cgm ? "CGM;" : "") + (svg ? "SVG;" : "");
      EXPECT_EXIT((SetSwitches(!cgm, !svg), ReportStreams()), testing::ExitedWithCode(0),
                  testing::HasSubstr("[" + streams + "] again 1 part 11"));
    }
  }
  // Leaves no switch behind for the tests that follow in this process.
  SetSwitches(false, false);
}

TEST_F(StreamsTest, AFormatIsSpeltExactly) {
  EXPECT_EQ(KOVIDftAlternativeStream_var(NewDrawing())->AddAlternativeStream("svg"), E_UNEXPECTED);
  ExpectLogged({"BOOL IS FALSE"});
}

TEST_F(StreamsTest, TheDocumentAndTheImportContextChooseTheAuthoringStream) {
  // A drawing defines UDL whatever the context and the recorded value are in these rows. A part
  // follows the context UPS, and the third document type gets UDL with DOConverter but nothing
  // with another context.
  const struct {
    const char* document;
    const char* importContext;
    const char* recorded;
    const char* streams;
    HRESULT declaration;
  } cases[] = {
      {"KOVDrawing", nullptr, "UPS", "UDL;", S_OK},
      {"KOVDrawing", "UPS", nullptr, "UDL;", S_OK},
      {"KOVPart", "UPS", "UPS", "UPS;", S_FALSE},
      {"KOVPart", "DOConverter", nullptr, "", S_FALSE},
      {"KOVWQEN2DDocument", "DOConverter", nullptr, "UDL;", S_OK},
      {"KOVWQEN2DDocument", "Other", nullptr, "", S_FALSE},
  };
  for (const auto& [document, importContext, recorded, expected, declaration] : cases) {
    // A null context is fine here, as Message prints it as (null).
    SCOPED_TRACE(testing::Message() << document << ' ' << importContext);
    Parameters parameters;
    if (importContext != nullptr) parameters.RegisterParameter("ImportContext", importContext);
    if (recorded != nullptr) parameters.RegisterParameter(kVisu, recorded);
    KOVOmbStreamDescriptors streams;
    EXPECT_EQ(context->ProvideSDsToDefine({document}, parameters, streams), S_OK);
    EXPECT_EQ(Encodings(streams), expected);
    // Starts as the opposite of the expected answer, so the call has to write it in every row.
    bool declared = declaration != S_OK;
    EXPECT_EQ(context->DeclareVisuToGenerate({document}, &parameters, declared), declaration);
    EXPECT_EQ(declared, declaration == S_OK);
  }
}

TEST_F(StreamsTest, ALoadRecordsTheEncodingThatTheDrawingCarries) {
  bool declared = false;
  // The parameters are taken by value, so the encoding recorded by one load does not reach the
  // next.
  const auto load = [&](const KOVBaseUnknown_var& representation, Parameters parameters = {}) {
    parameters.SetObject(Parameters::kLoadedRepresentation, representation);
    const HRESULT status = context->DeclareVisuToGenerate({"KOVDrawing"}, &parameters, declared);
    EXPECT_EQ(declared, status == S_OK);
    return status == S_OK ? *parameters.GetParameter(kVisu) : "failed";
  };
  const PCCMemRPXRepReference_var drawing = NewDrawing();
  EXPECT_EQ(load(drawing), "UDL");
  // From now on the drawing itself carries a stream, and its encoding takes precedence over UDL.
  drawing->DeclareLoadableData({KOVOmbStreamDescriptorFormat_AuthoringVisu, "MAIN", "", true},
                               "UPS");
  EXPECT_EQ(load(drawing), "UPS");

  Parameters taken;
  taken.RegisterParameter(kVisu, "UDL");
  // An encoding that is already recorded is not overwritten; the load is refused.
  EXPECT_EQ(load(drawing, taken), "failed");
  EXPECT_EQ(load({}), "failed");
  ExpectLogged({"BOOL IS FALSE", "ON POINTER "});
}

TEST_F(StreamsTest, ASaveDefinesTheAuthoringStreamOfADrawingAlone) {
  const PCCMemRPXRepReference_var drawing = NewDrawing();
  const auto part = KOVNew<PCCMemRPXRepReference>("Shape", KOVDocument::New("KOVPart"));
  ASSERT_EQ(KOVPLMStore::SaveAll(), S_OK);
  const auto stream = drawing->GetStreamDescriptor(KOVOmbStreamDescriptorFormat_AuthoringVisu, "");
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->encoding, "UDL");
  EXPECT_EQ(Encodings(part->Streams()), "");
}

}  // namespace
