#pragma once

#include "KOVDrwGenerative.h"
#include "KOVViewAdapter.h"

/// The view of a sheet, which may be generated from a 3D part.
class KOVView : public KOVViewAdapter {
  KOV_CLASS(KOVView, KOVBaseUnknown, DataExtension, "View");

 public:
  void SetViewType(const KOVDrwViewType& type) override;
  int IsNotGenerative() override;
  KOVILinkableObject_var GetLinkedDocument() override;
  KOVIGenerSpec_var GetViewGenerSpec() override;
  void SetLinkedDocument(const KOVILinkableObject_var& document) override;
  HRESULT ComputeGenerativeViewType(KOVDrwViewType& type) override;
  HRESULT ClearGeneratedElement(const KOVBaseUnknown_var& object) override;
  HRESULT ComputeNamePosition(const double* scale, double* x, double* y) override;
  HRESULT GetViewTypeForName(KOVDrwViewType* type) override;
  /// A text that comes through KOVIView also becomes a dependency of the view.
  void AddText(const KOVISpecObject_var& text);

  KOVListValKOVISpecObject_var GetCalloutList() override;
  void FindOrCreateCallout(const KOVISpecObject_var& element, int mode) override;
  void RemoveViewCallout(const KOVIView_var& view) override;

  int UpdateGenerativeView() override;
  int UpdateViewSketch(const KOVBaseUnknown_var& domain) override;

  /// Erasing the view is all that its removal does.
  void remove(int /*closing*/) override { EraseAsLastStep(); }

 private:
  KOVIDftGenData_var FindGenerationData();

  bool DrawingHasCalloutOf(const KOVISpecObject_var& element);
  void CreateDraftingCallout(const KOVISpecObject_var& element, int mode);

  KOVISpecObject_var FindOrCreateHiddenLineView();
  static HRESULT UpdateFeatureSafely(const KOVISpecObject_var& feature);
  static bool UpdateGenerativeInputs(const KOVIGenerSpec_var& specification);
  void RunUpdateViewHook();
};
