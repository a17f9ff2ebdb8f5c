// A client that walks the main roads of the library. Each step builds on those before it.
#pragma once

#include <filesystem>
#include <string>

#include "KOVDftClient.h"

/// The holes in the bracket's foot, in the coordinates of the top view.
constexpr KOVMathPoint2D kBoltHoles[] = {{25, 28}, {95, 28}};
constexpr double kBoltHoleRadius = 6;

/// What the steps hand on to each other.
struct Tour {
  std::filesystem::path out;

  KOVDocument_var partDocument;
  KOVBaseUnknown_var part;

  KOVBaseUnknown_var representation;
  KOVDocument_var document;
  KOVIDftDrawing_var drawing;
  KOVIDftSheet_var sheet;
  KOVIDftView_var front;
  KOVIDftView_var top;
  KOVIDftView_var side;
};

/// Ends the tour unless a condition holds, a status is a success, or a handle is filled.
void Require(bool condition, const KOVHere& where = KOVHere::current());
inline void Require(HRESULT status, const KOVHere& where = KOVHere::current()) {
  Require(SUCCEEDED(status), where);
}
template <class I>
KOVHandle<I> Require(KOVHandle<I> object, const KOVHere& where = KOVHere::current()) {
  Require(static_cast<bool>(object), where);
  return object;
}

// The steps, in their order. Each answers its line of output.
std::string LoadLibrary(Tour& tour);
std::string ModelBracket(Tour& tour);
std::string StartDrawing(Tour& tour);
std::string LayOutViews(Tour& tour);
std::string AlignViews(Tour& tour);
std::string PlaceBolts(Tour& tour);
std::string LinkToAssembly(Tour& tour);
std::string CopyAndCut(Tour& tour);
std::string PublishDetails(Tour& tour);
std::string LinkCopyView(Tour& tour);
std::string ExportSheet(Tour& tour);
