/*
 * Exports a drawing to files in a temporary folder and checks what was written and which errors
 * were reported. Positions are measured in SVG: helpers export the sheet, pick out glyphs or red
 * paths by pattern and convert their coordinates to millimetres on the paper. PDF and PostScript
 * are checked only by their first bytes or by the absence of errors. The helpers overwrite one
 * shared file, so a test that reads its content sees the latest export, and a check of the SVG
 * text must come before the next format is written.
 */
#include <fstream>
#include <regex>

#include "DrawingTest.h"
#include "KOVClipboard.h"
#include "KOVDftDisplay.h"
#include "KOVDftFormats.h"
#include "KOVDrwDressUp.h"
#include "KOVPageFormats.h"
#include "KOVSaveAs.h"
#include "KOVScopeGuard.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// A point is 1/72 inch and an inch is 25.4 mm, so 100 mm on paper come to about 283.46 points.
constexpr double kPointsPerMillimetre = 72 / 25.4;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string.
std::string Content(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The tolerance is 0.01 mm on paper, as the points compared are already converted.
MATCHER_P(IsNear, point, "") { return (arg - point).Norm() < 0.01; }

class ExportTest : public DrawingTest {
 protected:
  // The members are initialised before this body runs, so the folder path is known here.
  ExportTest() { fs::create_directories(folder); }
  ~ExportTest() override { fs::remove_all(folder); }

  /// Answers the keys of the errors that were reported.
  std::vector<std::string> Export(const std::string& format, const fs::path& path) const {
    const KOVSaveDestination destination{path};
    data->ExportToFormat(format, &destination);
    std::vector<std::string> keys;
    for (const KOVSaveLoadError& error : KOVSession::GetPtrSession()->TakeErrors()) {
      // A message that equals its own key would tell the user nothing, so each reported error must
      // have a text.
      EXPECT_NE(error.GetNLSMessage(), error.GetMsgId());
      keys.push_back(error.GetMsgId());
    }
    return keys;
  }

  /// The left ends of the glyphs in the exported picture, in millimetres from the left edge of
  /// the paper.
  std::vector<double> GlyphLefts() const {
    EXPECT_THAT(Export("svg", file), IsEmpty());
    const std::string svg = Content(file);
    // Captures only the x of a glyph reference. Text drawn as filled outlines has no such
    // reference and is not found.
    const std::regex use(R"re(<use xlink:href="#glyph[^"]*" x="(\S+)")re");
    std::vector<double> lefts;
    for (std::sregex_iterator match(svg.begin(), svg.end(), use); match != std::sregex_iterator();
         ++match)
      lefts.push_back(std::stod((*match)[1]) / kPointsPerMillimetre);
    return lefts;
  }

  /// The ends of the red lines in the exported picture, in millimetres from the lower left corner.
  std::vector<KOVMathPoint2D> RedEnds() const {
    EXPECT_THAT(Export("svg", file), IsEmpty());
    const std::string svg = Content(file);
    // Matches pure red paths made of one straight stroke, a move followed by a line, together with
    // their matrix. The ten groups are the four coordinates and the six coefficients. Curves do
    // not match; RedPoints reads those.
    const std::regex line(
        R"re(rgb\(100%, ?0%, ?0%\)[^>]*? d="M (\S+) (\S+) L (\S+) (\S+) ?" transform="matrix\((.+?),(.+?),(.+?),(.+?),(.+?),(.+?)\))re");
    // SVG measures y downwards from the top edge, so subtracting from the paper height gives the
    // distance from the bottom.
    const double top = KOVIDftSheetFormat_var(sheet)->GetPaperSize().height;
    std::vector<KOVMathPoint2D> ends;
    for (std::sregex_iterator match(svg.begin(), svg.end(), line); match != std::sregex_iterator();
         ++match) {
      std::array<double, 10> n{};
      // Starts at the second entry, because the first is the whole match and not a number.
      std::transform(match->begin() + 1, match->end(), n.begin(),
                     [](const auto& text) { return std::stod(text); });
      for (const KOVMathPoint2D end : {KOVMathPoint2D{n[0], n[1]}, {n[2], n[3]}}) {
        // The matrix starts at n[4]. The coordinates are in the path's own system and become page
        // points only once it is applied.
        const KOVMathPoint2D onPage = KOVMathTransformation2D::FromCoefficients(&n[4]) * end;
        ends.push_back({onPage.x / kPointsPerMillimetre, top - onPage.y / kPointsPerMillimetre});
      }
    }
    return ends;
  }

  /// The points of the red paths in the exported picture, in millimetres from the lower left
  /// corner.
  std::vector<KOVMathPoint2D> RedPoints() const {
    EXPECT_THAT(Export("svg", file), IsEmpty());
    const std::string svg = Content(file);
    // The text between `before` and the next quote, from `at` on.
    const auto quoted = [&](std::size_t at, const std::string& before) {
      const std::size_t from = svg.find(before, at) + before.size();
      return svg.substr(from, svg.find('"', from) - from);
    };
    // Turns path data or a matrix into plain numbers. Command letters and commas become blanks, so
    // "M 1 2 C 3,4" gives 1, 2, 3, 4. The letter e stays because it may belong to an exponent such
    // as 1e-05. Reading stops at the first text that is no number, which is how the closing
    // bracket of a matrix ends the list.
    const auto numbers = [](std::string text) {
      std::replace_if(
          text.begin(), text.end(), [](char c) { return std::isalpha(c) && c != 'e'; }, ' ');
      std::replace(text.begin(), text.end(), ',', ' ');
      std::istringstream in(text);
      return std::vector<double>(std::istream_iterator<double>(in), {});
    };
    const double top = KOVIDftSheetFormat_var(sheet)->GetPaperSize().height;
    std::vector<KOVMathPoint2D> points;
    for (std::size_t at = svg.find("<path"); at != std::string::npos;
         at = svg.find("<path", at + 1)) {
      // Cut at the end of the tag, so that the red of a later element is not taken for this one's.
      const std::string element = svg.substr(at, svg.find('>', at) - at);
      if (!std::regex_search(element, std::regex(R"(rgb\(100%, ?0%, ?0%\))"))) continue;
      const std::vector<double> map = numbers(quoted(at, "transform=\"matrix("));
      const std::vector<double> n = numbers(quoted(at, " d=\""));
      // Takes the numbers in pairs without regard to the commands, so the control points of a
      // curve are among the points answered.
      for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
        const KOVMathPoint2D onPage =
            KOVMathTransformation2D::FromCoefficients(map.data()) * KOVMathPoint2D{n[i], n[i + 1]};
        points.push_back({onPage.x / kPointsPerMillimetre, top - onPage.y / kPointsPerMillimetre});
      }
    }
    return points;
  }

  // Red marks the line as one to be measured by RedEnds.
  static void DrawRedLine(const KOVIDftView_var& view, KOVMathPoint2D start, KOVMathPoint2D end) {
    KOVIVisProperties_var(DrawLine(view, start, end))
        ->SetVisProperties({.color = KOVColor{255, 0, 0}});
  }

  KOVIDataObject_var data = document;
  // The process number keeps test programs that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("kov-export-" + std::to_string(getpid()));
  // Has no extension, as the format is passed to Export by name.
  fs::path file = folder / "sheet";
};

TEST_F(ExportTest, APointOfAViewLandsWhereItsPositionScaleAndAnglePutIt) {
  const KOVIDftView_var view = AddView("Turned", {100, 80});
  view->SetScale(2);
  view->SetAngle(kFullTurn / 12);
  DrawRedLine(view, {10, 0}, {0, 20});
  const double root3 = std::sqrt(3);
  // With scale 2 and a turn of 30 degrees, (10, 0) becomes a length of 20 at 30 degrees, or
  // (17.32, 10), and lands at (117.32, 90). Likewise (0, 20) becomes a length of 40 at 120
  // degrees, or (-20, 34.64), and lands at (80, 114.64).
  EXPECT_THAT(RedEnds(), ElementsAre(IsNear(KOVMathPoint2D{100 + 10 * root3, 90}),
                                     IsNear(KOVMathPoint2D{80, 80 + 20 * root3})));
}

TEST_F(ExportTest, AFramedViewShowsOnlyWhatLiesInItsFrame) {
  const KOVIDftView_var view = AddView("Framed", {100, 80});
  DrawRedLine(view, {0, 0}, {50, 0});
  const KOVIDftFramingDefinition_var framing = view;
  // Four corners of a frame from x = 10 to 30 around the line. Of the line from 0 to 50 only that
  // stretch remains, which is 110 to 130 on the paper.
  framing->SetFramePoints(std::array<double, 8>{10, -5, 30, -5, 30, 5, 10, 5}.data(), 4);
  framing->SetFramingAvailability(true);
  EXPECT_THAT(RedEnds(),
              ElementsAre(IsNear(KOVMathPoint2D{110, 80}), IsNear(KOVMathPoint2D{130, 80})));
}

TEST_F(ExportTest, EachPageFormatReplacesTheFileAndLeavesTheDrawingAlone) {
  DrawLine(AddView());
  // The formats share one file, so finding the first bytes of the later ones shows that the
  // earlier content was replaced.
  for (const auto& format : {std::pair{"svg", "<?xml"}, {"pdf", "%PDF-"}, {"ps", "%!PS-"}}) {
    ExpectUnchanged(document, [&] { EXPECT_THAT(Export(format.first, file), IsEmpty()); });
    EXPECT_THAT(Content(file), StartsWith(format.second));
  }
}

TEST_F(ExportTest, AFailedExportSaysWhyAndDamagesNothing) {
  std::ofstream(file) << "precious";
  EXPECT_THAT(Export("dxf", file), ElementsAre("KOVDrwError.UnknownFormat"));
  EXPECT_THAT(Export("catalog", file), ElementsAre("KOVDrwError.SaveAsCatalog"));
  EXPECT_THAT(Export("svg", folder / "missing" / "sheet"), ElementsAre("KOVDrwError.NotWritten"));
  // The destination is the folder itself, which cannot be written as a file.
  EXPECT_THAT(Export("svg", folder), ElementsAre("KOVDrwError.NotWritten"));
  // In capitals the name reports no error but writes nothing either: the file must still read
  // "precious" below. The same holds for an export without a destination.
  EXPECT_THAT(Export("PDF", file), IsEmpty());
  data->ExportToFormat("pdf", nullptr);

  EXPECT_EQ(Content(file), "precious");
  // One entry means that no partial or temporary file was left behind and the missing folder was
  // not created.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(ExportTest, AnExportThroughALinkToAMissingFileWritesThatFileAndKeepsTheLink) {
  DrawLine(AddView());
  // The folder exists but the files the links lead to do not, so the export has to create them.
  fs::create_directories(folder / "elsewhere");
  for (const fs::path& leadsTo :
       {folder / "elsewhere" / "absolute", fs::path("elsewhere/relative")}) {
    // The second target is relative and must be resolved from the folder that holds the link, not
    // from the current directory of the process.
    const fs::path link = folder / leadsTo.filename().concat(".link");
    fs::create_symlink(leadsTo, link);
    EXPECT_THAT(Export("svg", link), IsEmpty());
    // symlink_status looks at the link itself. Putting a new file in its place would write the
    // right bytes but fail here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << leadsTo;
    EXPECT_THAT(Content(folder / "elsewhere" / leadsTo.filename()), StartsWith("<?xml")) << leadsTo;
  }
  // A link to a folder that does not exist leads nowhere to write.
  fs::create_symlink(folder / "missing" / "sheet", folder / "nowhere");
  EXPECT_THAT(Export("svg", folder / "nowhere"), ElementsAre("KOVDrwError.NotWritten"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "nowhere")));
}

TEST_F(ExportTest, APaperTooLargeToDrawOnIsRefusedAndTheFileLeftAlone) {
  DrawLine(AddView("Small", {100, 80}));
  // The sheet accepts a paper of 10,000 km a side, so the refusal can only come from the export.
  ASSERT_EQ(KOVIDftSheetFormat_var(sheet)->SetSheetFormat({"Continent", {1e10, 1e10}}), S_OK);
  std::ofstream(file) << "precious";
  for (const char* format : {"svg", "pdf", "ps"})
    EXPECT_THAT(Export(format, file), ElementsAre("KOVDrwError.NotDrawn"));
  EXPECT_EQ(Content(file), "precious");
}

TEST_F(ExportTest, ALineFromFarAwayIsDrawnWhereItCrossesThePaper) {
  const KOVIDftView_var view = AddView("Wide", {0, 0});
  // The square of 1e300 exceeds what a double can hold, so this case fails if the line is cut by
  // way of its squared length.
  for (const double far : {1e7, 1e300}) {
    const KOVBaseUnknown_var line = DrawLine(view, {-far, 100}, {far, 100});
    KOVIVisProperties_var(line)->SetVisProperties({.color = KOVColor{255, 0, 0}});
    const std::vector<KOVMathPoint2D> ends = RedEnds();
    ASSERT_EQ(ends.size(), 2) << far;
    EXPECT_NEAR(ends[0].y, 100, 0.01) << far;
    EXPECT_NEAR(ends[1].y, 100, 0.01) << far;
    // The drawn line may be shortened, but it must still reach past both edges of the paper and
    // keep its direction.
    EXPECT_LT(ends[0].x, 0) << far;
    EXPECT_GT(ends[1].x, KOVIDftSheetFormat_var(sheet)->GetPaperSize().width) << far;
    // Removed so that the next round finds only its own red line.
    KOVClipboard::Delete({line});
  }
}

TEST_F(ExportTest, AnArcOrEllipseFromFarAwayIsDrawnWhereItCrossesThePaper) {
  const KOVIDftView_var view = AddView("Wide", {0, 0});
  const KOVI2DWFFactory_var factory = view;
  // Each touches the line y = 100 at x = 200 from above, and stays within 0.01 of it on the paper.
  const std::pair<double, KOVShape2D> curves[] = {
      {1e8, KOVArc2D{{200, 100 + 1e8}, 1e8, kFullTurn / 2, kFullTurn}},
      {1e9, KOVArc2D{{200, 100 + 1e9}, 1e9, kFullTurn / 2, kFullTurn}},
      {2e8, KOVEllipse2D{{200, 100 + 1e8}, 2e8, 1e8, 0, kFullTurn / 2, kFullTurn}}};
  // The curves are lower halves, from half a turn to a full one, with their lowest point at (200,
  // 100). At x = 420 the first arc has risen by about 220² / (2 · 1e8), or 0.00024, far below the
  // tolerance. The number in each pair only labels a failure.
  for (const auto& [radius, curve] : curves) {
    const KOVBaseUnknown_var arc = factory->Create(curve);
    KOVIVisProperties_var(arc)->SetVisProperties({.color = KOVColor{255, 0, 0}});
    const std::vector<KOVMathPoint2D> points = RedPoints();
    for (const double x : {0.0, 200.0, 420.0}) {
      // Finds the first two neighbouring points with x between them, whichever way the curve runs.
      const auto crossing = std::ranges::adjacent_find(points, [&](auto a, auto b) {
        return std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x);
      });
      ASSERT_NE(crossing, points.end()) << radius << " at " << x;
      const KOVMathPoint2D a = crossing[0];
      const KOVMathPoint2D b = crossing[1];
      // Interpolates along the straight line between the two points to get the height at x.
      EXPECT_NEAR(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x), 100, 0.01) << radius << " at " << x;
    }
    KOVClipboard::Delete({arc});
  }
}

TEST_F(ExportTest, ATextThatThePageCannotHoldIsLeftOutAndTheRestIsDrawn) {
  const KOVIDftView_var view = AddView("Notes", {100, 80});
  DrawRedLine(view, {0, 0}, {10, 0});
  const KOVIDrwAnnotationFactory_var annotations = view;
  // One text is too tall and the other too far away. The drawing accepts both values, so it is the
  // export that has to cope with them.
  ASSERT_EQ(KOVIDrwTextProperties_var(annotations->CreateText("Tall", {0, 10}))->SetHeight(1e300),
            S_OK);
  ASSERT_EQ(annotations->CreateText("Far", {0, 0})->SetPosition({1e300, 0}), S_OK);
  EXPECT_THAT(RedEnds(),
              ElementsAre(IsNear(KOVMathPoint2D{100, 80}), IsNear(KOVMathPoint2D{110, 80})));
  // Looks at the SVG that RedEnds has just written, so it must stay ahead of the PDF and
  // PostScript exports.
  EXPECT_THAT(Content(file), testing::Not(testing::HasSubstr("glyph")));
  for (const char* format : {"pdf", "ps"}) EXPECT_THAT(Export(format, file), IsEmpty());
}

// The page could address them, but the font engine takes no glyph of more than 65,535 of its
// units, some 16.9 m of text on paper.
TEST_F(ExportTest, ATextTallerThanTheFontEngineCanDrawIsLeftOutAndTheRestIsDrawn) {
  // Text this tall is drawn as a filled outline and not as glyph references, so its absence is
  // checked by the fill.
  constexpr const char* kFilledBlack = "fill:rgb(0%,0%,0%)";
  const KOVIDftView_var view = AddView("Notes", {100, 80});
  DrawRedLine(view, {0, 0}, {10, 0});
  const KOVIDrwTextProperties_var tall =
      KOVIDrwAnnotationFactory_var(view)->CreateText("Tall", {0, 10});
  // 17,000 mm lies just beyond the limit and the 16,800 mm used below just within it, so together
  // they close in on it from both sides.
  for (const double height : {17'000.0, 1e6}) {
    ASSERT_EQ(tall->SetHeight(height), S_OK);
    EXPECT_THAT(RedEnds(),
                ElementsAre(IsNear(KOVMathPoint2D{100, 80}), IsNear(KOVMathPoint2D{110, 80})))
        << height;
    EXPECT_THAT(Content(file), testing::Not(testing::HasSubstr(kFilledBlack))) << height;
    for (const char* format : {"pdf", "ps"}) EXPECT_THAT(Export(format, file), IsEmpty()) << height;
  }
  // Just within it, the text is drawn, as an outline filled in black.
  ASSERT_EQ(tall->SetHeight(16'800), S_OK);
  EXPECT_THAT(Export("svg", file), IsEmpty());
  EXPECT_THAT(Content(file), testing::HasSubstr(kFilledBlack));
}

TEST_F(ExportTest, ALongTextThatReachesItsAnchorFromBeyondWhatThePageCanAddressIsLeftOut) {
  const KOVIDftView_var view = AddView("Notes", {100, 80});
  DrawRedLine(view, {0, 0}, {10, 0});
  const KOVIDrwAnnotationFactory_var annotations = view;
  // Its line, of some 14 km, ends at the anchor.
  const KOVIDrwTextProperties_var properties =
      annotations->CreateText(std::string(100'000, 'W'), {0, 10});
  ASSERT_EQ(properties->SetHeight(100), S_OK);
  ASSERT_EQ(properties->SetJustification(KOVDrwJustification::Right), S_OK);
  // The line runs to the left from its anchor at x = 100, so any glyph that is drawn must start
  // before it. An empty list passes too.
  EXPECT_THAT(GlyphLefts(), testing::Each(testing::Lt(100)));
  EXPECT_THAT(RedEnds(),
              ElementsAre(IsNear(KOVMathPoint2D{100, 80}), IsNear(KOVMathPoint2D{110, 80})));
  for (const char* format : {"pdf", "ps"}) EXPECT_THAT(Export(format, file), IsEmpty());

  // From its anchor on, it shows.
  ASSERT_EQ(properties->SetJustification(KOVDrwJustification::Left), S_OK);
  // Justified to the left, the first letter starts at the anchor itself, while those beyond the
  // reach of the page may be missing.
  EXPECT_THAT(GlyphLefts(), testing::Contains(testing::DoubleNear(100, 0.01)));
}

TEST_F(ExportTest, TheLinesOfATextThatThePageCanAddressShowWhereTheyDidBeforeALongLineJoinedThem) {
  const KOVIDftView_var view = AddView("Notes", {100, 80});
  const KOVIDrwAnnotationFactory_var annotations = view;
  const KOVIDrwTextProperties_var properties = annotations->CreateText("A", {0, 10});
  ASSERT_EQ(properties->SetHeight(100), S_OK);
  ASSERT_EQ(properties->SetJustification(KOVDrwJustification::Right), S_OK);
  // Where the letter stands while it is the only line, for comparison once the long line has
  // joined it.
  const std::vector<double> alone = GlyphLefts();
  ASSERT_EQ(alone.size(), 1U);
  // A second line, of some 14 km, that ends at the anchor too.
  ASSERT_EQ(KOVIDrwText_var(properties)->SetText("A\n" + std::string(100'000, 'W')), S_OK);
  // Only asks that the old position is among the glyphs, since letters of the long line may be
  // drawn as well.
  EXPECT_THAT(GlyphLefts(), testing::Contains(testing::DoubleNear(alone[0], 0.01)));
}

TEST_F(ExportTest, ATextThatHoldsANoncharacterIsDrawnWithTheRestOfThePage) {
  const KOVIDftView_var view = AddView("Notes", {100, 80});
  DrawRedLine(view, {0, 0}, {10, 0});
  const KOVIDrwAnnotationFactory_var annotations = view;
  // U+FFFF, U+FDD0, U+FFFE and U+10FFFF, each between two letters.
  for (const char* text : {"a\uFFFFb", "c\uFDD0d", "e\uFFFEf", "g\U0010FFFFh"})
    annotations->CreateText(text, {0, 10});
  // XML does not allow U+FFFE or U+FFFF, so the picture must be written without letting them spoil
  // the rest.
  EXPECT_THAT(RedEnds(),
              ElementsAre(IsNear(KOVMathPoint2D{100, 80}), IsNear(KOVMathPoint2D{110, 80})));
  EXPECT_THAT(Content(file), testing::HasSubstr("glyph"));
  for (const char* format : {"pdf", "ps"}) EXPECT_THAT(Export(format, file), IsEmpty());
  // Drawing for the screen must cope with the same texts as the export.
  EXPECT_TRUE(KOVPixelImage::Render(KOVI2DGeoVisu_var(view)->BuildRep(), 400, 300));
}

TEST_F(ExportTest, TheOfferDependsOnScaleAndEnvironmentButTheAcceptanceDoesNot) {
  EXPECT_THAT(data->GetExportFormats(), ElementsAre("dxf", "dwg", "cgm", "svg", "gl2", "ps",
                                                    "catalog", "pdf", "tif", "jpg", "ig2"));
  for (const char* variable : {"DRW_HJWTOY2", "QZR_ODT_IN"}) {
    // Set to an empty value, so the presence of the variable is enough to put "vqk" at index 6,
    // where "catalog" stood.
    setenv(variable, "", 1);
    // Clears the variable at the end of each round, so that the second one is tried on its own.
    const KOVScopeGuard unset([&] { unsetenv(variable); });
    EXPECT_EQ(data->GetExportFormats()[6], "vqk");
  }
  KOVISpecAttrAccess_var(drawing)->SetDouble("WorldScale", 2);
  EXPECT_THAT(data->GetExportFormats(), ElementsAre("catalog"));
  // Accepted although neither variable is set any more and the scale leaves only "catalog" on
  // offer.
  EXPECT_EQ(data->IsExportFormat("vqk"), 1);
}

}  // namespace
