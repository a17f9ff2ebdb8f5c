// The bracket: its part, and its drawing in three views.
#include "KOVDftPLMServices.h"
#include "KOVDrwDressUp.h"
#include "KOVPart.h"
#include "KOVSketchElements.h"
#include "Tour.h"

namespace {

constexpr double kLength = 120;
constexpr double kDepth = 80;
constexpr double kHeight = 70;
constexpr double kThickness = 12;

constexpr KOVMathVector kX{1, 0, 0};
constexpr KOVMathVector kY{0, 1, 0};
constexpr KOVMathVector kZ{0, 0, 1};

// A part has only straight edges, so a hole is two polygons and four lines between them.
void AddHole(KOVIPart& part, const KOVMathPlane& face, double radius,
             const KOVMathVector& through) {
  // Has to be a multiple of four to give four lines between the polygons: 48 / 4 = 12 picks the
  // sides 0, 12, 24 and 36. With 50 sides the quotient would still be 12, and side 48 would add a
  // fifth line.
  constexpr int kSides = 48;
  auto corner = [&](int number) {
    // Number 48 is a full turn and falls on corner 0 again, so the last side closes the polygon.
    const KOVMathVector2D spoke = radius * KOVDirectionAt(kFullTurn * number / kSides);
    return face.origin + (spoke.x * face.u + spoke.y * face.v);
  };
  for (int side = 0; side < kSides; ++side) {
    Require(part.AddEdge(corner(side), corner(side + 1)));
    Require(part.AddEdge(corner(side) + through, corner(side + 1) + through));
    if (side % (kSides / 4) == 0) Require(part.AddEdge(corner(side), corner(side) + through));
  }
}

// Makes a view that is generated from the part. The two directions of `plane` become the view's
// axes, and `axis` is where its origin lies on the sheet.
KOVIDftView_var AddView(const Tour& tour, const char* name, KOVDrwViewType type,
                        const KOVMathPlane& plane, KOVMathPoint2D axis) {
  KOVIDftView_var view;
  Require(tour.sheet->NewGeneratedView(std::array{axis.x, axis.y}.data(), plane, type, name,
                                       view.Out()));
  Require(view->SetFrameVisibility(false));
  KOVIView_var(view)->SetLinkedDocument(tour.partDocument);
  return view;
}

void Dimension(const KOVIDrwAnnotationFactory_var& view, KOVMathPoint2D from, KOVMathPoint2D to,
               double offset) {
  Require(view->CreateLengthDimension(from, to, offset));
}

void Write(const KOVIDrwAnnotationFactory_var& view, const char* text, KOVMathPoint2D at,
           double height) {
  // The inner check is for the text itself, the outer one for its height.
  Require(KOVIDrwTextProperties_var(Require(view->CreateText(text, at)))->SetHeight(height));
}

void DrawTitleBlock(const Tour& tour) {
  KOVIDftView_var background;
  Require(tour.sheet->GetBackgroundView(background.Out()));
  const KOVI2DWFFactory_var lines = background;
  // An open line: it draws only the left and top sides of the block, which is 140 wide and 32
  // high.
  Require(lines->CreatePolyline({{270, 10}, {270, 42}, {410, 42}}));
  Require(lines->CreateLine({270, 22}, {410, 22}));
  // Splits the lower row into cells 50, 45 and 45 wide, each with its text 6 from the cell's left
  // side.
  for (double x : {320.0, 365.0}) Require(lines->CreateLine({x, 10}, {x, 22}));
  Write(background, "BRACKET", {276, 28}, 7);
  Write(background, "Steel S235", {276, 14.5}, 3.5);
  Write(background, "Scale 1:1", {326, 14.5}, 3.5);
  Write(background, "ISO A3", {371, 14.5}, 3.5);
}

}  // namespace

std::string ModelBracket(Tour& tour) {
  tour.partDocument = KOVDocument::New("KOVPart");
  const KOVIPart_var part = Require(KOVPartOf(tour.partDocument));
  tour.part = part;

  // The wall takes up the last 12 of the depth, so its front face is at 80 - 12 = 68.
  constexpr double kWall = kDepth - kThickness;
  // An L seen along the x axis: a foot 12 thick, and a wall at the back that rises to 70.
  const KOVMathPoint profile[] = {{0, 0, 0},           {0, kDepth, 0},         {0, kDepth, kHeight},
                                  {0, kWall, kHeight}, {0, kWall, kThickness}, {0, 0, kThickness}};
  Require(part->AddPrism(profile, kLength * kX));
  for (const KOVMathPoint2D& hole : kBoltHoles) {
    AddHole(*part, {{hole.x, hole.y, 0}, kX, kY}, kBoltHoleRadius, kThickness * kZ);
  }
  // Starts on the wall's front face and runs back through its thickness, from 68 to 80. With a
  // radius of 15 around height 44 it spans 29 to 59, clear of the foot and of the upper edge.
  AddHole(*part, {{kLength / 2, kWall, 44}, kX, kZ}, 15, kThickness * kY);
  return "Modelled a bracket of " + std::to_string(part->GetEdges().Size()) + " edges";
}

std::string StartDrawing(Tour& tour) {
  const KOVIDftDrawingPLMServices_var services =
      Require(KOVFillDictionary::CreateByName("KOVDrawingPLMServicesImpl"));
  tour.representation =
      Require(services->NewDrawingRep("ISO", "A3 Landscape", KOVDftOrientationOfStyle));
  tour.drawing = Require(services->GetDrawing(tour.representation));
  // The services make the document along with the drawing, so it is looked up from there; later
  // transactions and undo steps use it.
  tour.document = KOVDocumentOf(tour.drawing);
  Require(tour.drawing->GetActiveSheet(tour.sheet.Out()));
  return "Started " + KOVAliasOf(tour.representation) + " in the product data, on an ISO A3 sheet";
}

std::string LayOutViews(Tour& tour) {
  KOVTransaction transaction(tour.document);
  using enum KOVDrwViewType;
  // The front and top views share x = 55, the front and left views y = 190, so they line up from
  // the start.
  tour.front = AddView(tour, "Front view", Front, {{}, kX, kZ}, {55, 190});
  tour.top = AddView(tour, "Top view", Top, {{}, kX, kY}, {55, 70});
  // Its horizontal axis is -y, so the bracket lies between -80 and 0 in this view and on the sheet
  // reaches from 215 to 295, 40 to the right of the front view.
  tour.side = AddView(tour, "Left view", Left, {{}, -1 * kY, kZ}, {295, 190});
  DrawTitleBlock(tour);
  Require(KOVISpecObject_var(tour.drawing)->Update() == kUpdateSucceeded);

  // Names and dimensions go on views that are already generated, hence the second update after
  // them.
  for (const KOVIView_var view : {tour.front, tour.top, tour.side})
    view->AddViewName(KOVIView::kNameTextFull);
  Dimension(tour.front, {0, kHeight}, {kLength, kHeight}, 10);
  Dimension(tour.front, {0, 0}, {0, kHeight}, 12);
  Dimension(tour.top, {0, 0}, {0, kDepth}, 12);
  Dimension(tour.top, kBoltHoles[0], kBoltHoles[1], 20);
  // The wall's thickness: from -80 to 12 - 80 = -68, as depth counts to the left here.
  Dimension(tour.side, {-kDepth, kHeight}, {kThickness - kDepth, kHeight}, 10);
  Dimension(tour.side, {0, 0}, {0, kThickness}, -10);
  Require(KOVISpecObject_var(tour.drawing)->Update() == kUpdateSucceeded);
  transaction.Commit();
  return "Generated its front, top and left views, with dimensions and a title block";
}
