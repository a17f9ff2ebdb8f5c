#pragma once

#include "KOVDrawingModel.h"
#include "KOVDrwUpdate.h"
#include "KOVEvents.h"
#include "KOVSketch.h"

/// Turns a sketch into a drafting view: one with a comment, a dress-up, a name and an update that
/// heeds its lock. A derived class supplies what has to do with generation from 3D.
///
/// What needs a dress-up does nothing, or gives nothing, while the view has none.
class KOV_EXPORT KOVViewAdapter : public KOVSketchExtISpecObject {
 public:
  /// The name of the view's type, for the types that have one.
  KOVUnicodeString GetDisplayName() const override;
  /// Runs the object's removal hook and tells the viewers, unless the document is closing.
  void Remove(const KOVBaseUnknown_var& object, int closing = 0) override;
  /// Hybrid constraints, dittos, the generated geometry and then the sketch. A locked view is left
  /// alone, and a generation that fails ends the update.
  int Update(const KOVBaseUnknown_var& domain = {}) override;
  int Build() override;
  /// Tells the plane listeners, even when the sketch refuses the data.
  HRESULT SetAxisData(const double* origin, const double* first, const double* second) override;
  /// Those of the sketch, then those of the dress-up; S_FALSE when there is no dress-up.
  HRESULT RetrieveHybConstraints(KOVListValKOVBaseUnknown_var& constraints) override;

  virtual void SetViewType(const KOVDrwViewType& type) = 0;
  /// `Untyped` when the view was given none.
  virtual KOVDrwViewType GetViewType();
  virtual KOVListValKOVISpecObject_var GetCalloutList() = 0;
  virtual int IsNotGenerative() = 0;
  virtual KOVILinkableObject_var GetLinkedDocument() = 0;
  virtual KOVIGenerSpec_var GetViewGenerSpec() = 0;
  virtual void SetComment(const KOVUnicodeString& comment);
  virtual void SetLinkedDocument(const KOVILinkableObject_var& document) = 0;
  /// Creates the callout of `element` in this view, unless the drawing has one already.
  virtual void FindOrCreateCallout(const KOVISpecObject_var& element, int mode) = 0;
  /// Removes the first callout that stands for a definition of `view`.
  virtual void RemoveViewCallout(const KOVIView_var& view) = 0;
  /// Refines the type that a generated view was created with, by what defines the view.
  virtual HRESULT ComputeGenerativeViewType(KOVDrwViewType& type) = 0;
  virtual HRESULT ClearGeneratedElement(const KOVBaseUnknown_var& object) = 0;
  /// Answers 0 to let the update go on, and 1 to end it.
  virtual int UpdateGenerativeView() = 0;
  virtual int UpdateViewSketch(const KOVBaseUnknown_var& domain) = 0;
  /// What the update of a locked view answers.
  virtual int ManageLockedViewError();
  /// Where the name text goes; it may leave `x` and `y` as they are.
  virtual HRESULT ComputeNamePosition(const double* scale, double* x, double* y) = 0;
  virtual HRESULT GetViewTypeForName(KOVDrwViewType* type) = 0;
  /// Creates the text that shows the view's name and scale: with mode 0 not at all, with mode 2 in
  /// full, and otherwise as the settings "ViewName" and "ViewScale" say.
  virtual HRESULT AddTextInView(int mode);

  KOVUnicodeString GetComment();
  KOVISheet_var GetSheet();
  KOVISketch_var GetSketch();
  /// Whether this is the current view of its sheet.
  int IsCurrent();
  KOVListValKOVISpecObject_var GetOleSiteList();

  KOVIDrwDressUp_var GetDressUp();
  void SetDressUp(const KOVIDrwDressUp_var& dressUp);
  void AddDimension(const KOVISpecObject_var& dimension);
  void RemoveDimension(const KOVISpecObject_var& dimension);
  void ListDimensions(KOVListValKOVISpecObject_var& dimensions);
  void ListDimensions(KOVListValKOVISpecObject_var& lengths, KOVListValKOVISpecObject_var& angles,
                      KOVListValKOVISpecObject_var& radii, KOVListValKOVISpecObject_var& diameters);
  void AddText(const KOVISpecObject_var& text);
  void RemoveText(const KOVISpecObject_var& text);
  KOVListValKOVISpecObject_var GetTextList();

  KOVIViewName_var GetViewName();
  KOVISpecObject_var GetViewNameAsLiteral();
  /// Renews the name; a positive mode also goes to `AddTextInView`.
  void AddViewName(int mode);

  HRESULT AddUpdateDependency(const KOVIDrwUpdateObservable_var& dependency);

  /// A listener must answer KOVIViewPlaneObserver. The view does not keep it alive.
  HRESULT AddPlaneListener(const KOVBaseUnknown_var& listener);
  HRESULT RemovePlaneListener(const KOVBaseUnknown_var& listener);
  HRESULT GetAssociated3DPlane(KOVMathPlane& plane);

 protected:
  KOVViewAdapter() = default;

  /// Connects a new child to the view's model events and announces it; false when there are none.
  bool AnnounceChild(const KOVBaseUnknown_var& child);

 private:
  bool IsLocked();
  void UpdateDittos(const KOVBaseUnknown_var& domain);

  KOVDbiObservable planeListeners_;
};
