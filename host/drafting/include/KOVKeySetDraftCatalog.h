// The keys of the attributes that the host's catalogs define. A key names its attribute on any
// feature; KOVISpecAttrAccess::HasKey tells whether a feature has it.
#pragma once

#include "KOVAttributes.h"

// Spells out the names of catalog attributes: a constexpr function returns the literal, so code
// that reads, writes or compares a key can share it. The functions hold no state and check
// nothing. A key says neither which feature owns the attribute nor what type its value has, so the
// caller must pair it with the right feature and accessor; equal names on different features give
// equal keys.
struct KOVKeySetDraftCatalog {
  // The drawing root
  static constexpr KOVAttr GetKeyDrwDrawingDimAssociativity() { return "DimAssociativity"; }
  static constexpr KOVAttr GetKeyDrwDrawingDimUnicity() { return "DimUnicity"; }
  static constexpr KOVAttr GetKeyDrwDrawingFormatList() { return "FormatList"; }

  // Sheets
  static constexpr KOVAttr GetKeySheetViewList() { return "ViewList"; }
  static constexpr KOVAttr GetKeySheetDetail() { return "Detail"; }
  static constexpr KOVAttr GetKeySheetAlias() { return "Alias"; }
  static constexpr KOVAttr GetKeySheetScale() { return "Scale"; }
  static constexpr KOVAttr GetKeySheetPrintAreaData() { return "PrintAreaData"; }
  static constexpr KOVAttr GetKeySheetPrintAreaActivationState() {
    return "PrintAreaActivationState";
  }
  static constexpr KOVAttr GetKeySheetGenViewPosMode() { return "GenViewPosMode"; }
  static constexpr KOVAttr GetKeySheetGenDim() { return "GenDim"; }

  // Views and details
  static constexpr KOVAttr GetKeyViewComment() { return "Comment"; }
  static constexpr KOVAttr GetKeyViewDrwDressUp() { return "DrwDressUp"; }
  static constexpr KOVAttr GetKeyViewOLESiteList() { return "OLESiteList"; }
  // The same name as GetKeyViewOLESiteList, so the key alone does not tell a detail from a view.
  static constexpr KOVAttr GetKeyDrwDetailOLESiteList() { return "OLESiteList"; }
  static constexpr KOVAttr GetKeyViewDrwCalloutList() { return "DrwCalloutList"; }
  static constexpr KOVAttr GetKeyViewDoc() { return "Doc"; }
  static constexpr KOVAttr GetKeyViewPart() { return "Part"; }
  // Holds a KOVDrwViewType as an integer; GetCreationViewType tests that a value is there before
  // it casts.
  static constexpr KOVAttr GetKeyViewType() { return "Type"; }
  static constexpr KOVAttr GetKeyViewName() { return "Name"; }
  static constexpr KOVAttr GetKeyViewHlrViewattr() { return "HlrViewattr"; }
  static constexpr KOVAttr GetKeyViewFramingDefinition() { return "FramingDefinition"; }

  // Make-ups
  static constexpr KOVAttr GetKeyViewMakeUpX() { return "X"; }
  static constexpr KOVAttr GetKeyViewMakeUpY() { return "Y"; }
  // Equal to GetKeySheetScale, so a comparison with either key must also test the feature, as
  // GetDirectChildren does with KOVISheet.
  static constexpr KOVAttr GetKeyViewMakeUpScale() { return "Scale"; }
  static constexpr KOVAttr GetKeyViewMakeUpAngle() { return "Angle"; }
  static constexpr KOVAttr GetKeyViewMakeUpFrameVisu() { return "FrameVisu"; }
  // The make-up's half of a two-way link; the view points back through "MakeUp", and
  // SetViewOnMakeup writes both.
  static constexpr KOVAttr GetKeyViewMakeUpView() { return "View"; }

  // Framings
  static constexpr KOVAttr GetKeyDfDrwFramingptliste() { return "ptliste"; }
  static constexpr KOVAttr GetKeyDfDrwFramingavailability() { return "availability"; }
  static constexpr KOVAttr GetKeyDfDrwFramingstatus() { return "status"; }
};

struct KOVKeySetMechMod {
  static constexpr KOVAttr GetKeyMechanicalFeature_FtrList() { return "_FtrList"; }
};
