#pragma once

#include "KOVSketch.h"

/// A sub-sketch of a view. Its content is what its attribute "objects" lists, and its children
/// except for clippings and the solve manager.
class KOVEDrwSubSketch : public KOVSketchExtISpecObject {
  KOV_CLASS(KOVEDrwSubSketch, KOVBaseUnknown, DataExtension, "DftSubSketch");

 public:
  /// The listings append. This one gives the objects, then all the children.
  virtual HRESULT ListElements(KOVListValKOVBaseUnknown_var& elements);
  virtual HRESULT ClearContent();
  virtual HRESULT ListChildElements(KOVListValKOVBaseUnknown_var& children);
  /// Leaves the edition of the sketch open.
  virtual HRESULT DeleteChildElements();
  virtual HRESULT ListObjects(KOVListValKOVBaseUnknown_var& objects);
  virtual HRESULT DeleteObjects();

  void remove(int closing = 0) override;
};
