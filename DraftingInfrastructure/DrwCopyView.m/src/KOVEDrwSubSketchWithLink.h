/*
 * Declares the sub-sketch that copies another view: its link to the source, its clipping, and the
 * rendering of what it shows into the father view. ListClippings appends to the caller's list,
 * whereas the lists of annotations, dittos and pictures are emptied first.
 */
#pragma once

#include "KOVEDrwSubSketch.h"

/// A sub-sketch that holds a copy of another view, which at most one clipping cuts and restyles.
class KOVEDrwSubSketchWithLink : public KOVEDrwSubSketch {
  KOV_CLASS(KOVEDrwSubSketchWithLink, KOVBaseUnknown, DataExtension, "DftSubSketchWithLink");

 public:
  using Objects = KOVListValKOVBaseUnknown_var;

  // The extension that reacts to synchronisations looks up the same attribute by this constant, so
  // both must agree on the name.
  static constexpr const char* kSourceView = "ExternalReferenceView";

  // KOVIDrwSubSketchWithLink
  HRESULT GetSourceView(KOVBaseUnknown_var& view);
  HRESULT SetSourceView(const KOVBaseUnknown_var& view);
  HRESULT RemoveSourceView();
  HRESULT GetSynchronizeStatus(int& status);
  HRESULT Synchronize();
  HRESULT ListClippings(Objects& clippings);
  HRESULT AddClipping(const KOVBaseUnknown_var& clipping);
  HRESULT RemoveClipping(const KOVBaseUnknown_var& clipping);
  HRESULT RenderIntoFatherView();

  // KOVIDrwSubSketchWithLinkPriv
  HRESULT ApplyLayerProperties();
  HRESULT ClearCopy();
  HRESULT ListAnnotations(Objects& annotations);
  HRESULT ListDittos(Objects& dittos) { return ListChildren("KOVI2DDitto", dittos); }
  HRESULT ListPictures(Objects& pictures) { return ListChildren("KOVIDrwPicture", pictures); }
  int GetDittoMode();
  HRESULT UpdateCopy();
  HRESULT SetRenderedRep(KOVRep* rep);

  HRESULT Isolate(Objects* isolated);
  void remove(int closing = 0) override;

 private:
  // Must differ from 0, which is what GetDittoMode stores for a missing variable.
  static constexpr int kModeUnread = -1;

  HRESULT SynchronizeLink();
  HRESULT DeleteClippings();
  HRESULT ListChildren(const char* interfaceName, Objects& children);

  bool RenderGeometry(const KOVBaseUnknown_var& father);
  bool PrintInto(const KOVBaseUnknown_var& father, KOVI2DGeoVisu& visu);
  bool RenderAnnotations(const KOVBaseUnknown_var& father);
  KOVMathTransformation2D Placement() const;

  // Null unless a rep was handed over through SetRenderedRep since the last rendering began.
  KOVRep* renderedRep_ = nullptr;
  int dittoMode_ = kModeUnread;
};
