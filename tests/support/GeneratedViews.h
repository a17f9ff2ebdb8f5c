// Looking at generated views.
#pragma once

#include "KOVDrwGenerative.h"
#include "KOVRep.h"
#include "TestDrawing.h"

/// Seen from the front, x runs to the right and z upwards.
constexpr KOVMathPlane kFrontPlane{{}, {1, 0, 0}, {0, 0, 1}};

inline KOVIHlrView_var HiddenLineViewOf(const KOVIDrwResult_var& view) { return view->GetResult(); }

/// xMin, yMin, xMax and yMax of the generated geometry; empty when there is none.
inline std::vector<double> GeneratedBox(const KOVIDrwResult_var& view) {
  const KOVIHlrView_var generated = HiddenLineViewOf(view);
  const auto box = generated ? generated->GetBox() : std::nullopt;
  return box ? std::vector{box->xMin, box->yMin, box->xMax, box->yMax} : std::vector<double>();
}

/// The texts in the picture of an object, in the order in which they are drawn.
inline std::vector<KOVUnicodeString> ShownTexts(const KOVI2DGeoVisu_var& object) {
  std::vector<KOVUnicodeString> texts;
  object->BuildRep()->VisitLeaves([&](const KOV2DRep& leaf, const KOVRepContext& /*context*/) {
    if (const auto* text = dynamic_cast<const KOV2DTextRep*>(&leaf))
      texts.push_back(text->text.text);
  });
  return texts;
}
