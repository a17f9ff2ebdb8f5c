// Sketches: features that hold 2D elements in their list "_FtrList".
//
// The startups are "Sketch", and derived from it "SubSketch" and "PRTSketch".
#pragma once

#include "KOVMath3D.h"
#include "KOVRep.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVISketch, KOVISubSketch, KOVISketchFactory, KOVISketchStartUp, KOVISketchEditor,
            KOVISketchElementsAccess, KOVISketchExternalReferences, KOVISketchApplPlug,
            KOVIGeometricalElement, KOVIMechanicalFeature, KOVIMfRestore, KOVISpecSynchronize);

constexpr const char* PRTSketchStartUpType = "PRTSketch";
constexpr const char* DatumStartUpType = "2DDatum";

class KOVISketch : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketch, KOVBaseUnknown);

 public:
  /// An edition brackets changes for the sketch's plug; elements can be changed outside one too.
  /// Editions do not nest: opening an open one, or closing a closed one, answers S_FALSE.
  virtual HRESULT OpenEdition(int option = 0) = 0;
  virtual HRESULT CloseEdition(int evaluate = 0, int option = 0) = 0;
  virtual bool InEdition() = 0;
  /// Brings the elements that follow outside geometry up to date. There is no solver.
  virtual HRESULT Evaluate() = 0;

  /// Moves every element that can be moved, and answers the first failure.
  virtual HRESULT Transform(const KOVMathTransformation2D& map) = 0;
  virtual bool IsEmpty() = 0;

  /// The plane in space: an origin and two directions, of three numbers each.
  virtual HRESULT GetAxisData(double* origin, double* first, double* second) = 0;
  /// E_INVALIDARG unless the directions span a plane.
  virtual HRESULT SetAxisData(const double* origin, const double* first, const double* second) = 0;

  /// The elements that answer the interface of that name, in their order.
  virtual KOVListValKOVBaseUnknown_var GetComponents(std::string_view interfaceName) = 0;
};

/// A sketch within another, where its point p lies at origin + scale * R(angle) * p.
class KOVISubSketch : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISubSketch, KOVBaseUnknown);

 public:
  /// E_FAIL while it has none.
  virtual HRESULT GetFather(KOVBaseUnknown_var& father) = 0;
  virtual HRESULT GetOrigin(KOVMathPoint2D& origin) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT GetScale(double& scale) = 0;
  virtual HRESULT SetOrigin(const KOVMathPoint2D& origin) = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  /// E_INVALIDARG unless it is positive.
  virtual HRESULT SetScale(double scale) = 0;
  /// Has the sub-sketch displayed anew.
  virtual HRESULT Refresh() = 0;
};

/// Answered by every container.
class KOVISketchFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchFactory, KOVBaseUnknown);

 public:
  /// A sketch without a father, in the plane of the sketch `support` if one is given. The
  /// container's KOVISketchStartUp picks the startup for `type`; without one it is "Sketch".
  virtual KOVISpecObject_var CreateSketch(const KOVBaseUnknown_var& support = {}, int type = 0) = 0;
};

class KOVISketchStartUp : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchStartUp, KOVBaseUnknown);

 public:
  virtual HRESULT GetSketchStartUp(KOVUnicodeString& startup, KOVUnicodeString& catalog,
                                   int type) = 0;
  virtual HRESULT GetDatumStartUp(KOVUnicodeString& startup, KOVUnicodeString& catalog) = 0;
};

class KOVISketchEditor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchEditor, KOVBaseUnknown);

 public:
  /// Makes the sketch ready to receive elements, by opening its edition.
  virtual HRESULT BeginEditing(int option) = 0;
};

class KOVISketchElementsAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchElementsAccess, KOVBaseUnknown);

 public:
  /// Appends the elements that answer KOVI2DHybConstraint.
  virtual HRESULT RetrieveHybConstraints(KOVListValKOVBaseUnknown_var& constraints) = 0;
};

class KOVISketchExternalReferences : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchExternalReferences, KOVBaseUnknown);

 public:
  /// Has each hybrid constraint take over the geometry that it follows.
  virtual HRESULT SynchronizeHybridConstraints() = 0;
};

class KOVIGeometricalElement : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIGeometricalElement, KOVBaseUnknown);

 public:
  /// The shapes of the sketch's own geometry.
  virtual std::vector<KOVShape2D> GetShapes() = 0;
};

class KOVIMechanicalFeature : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIMechanicalFeature, KOVBaseUnknown);

 public:
  /// The topmost feature above this one.
  virtual KOVISpecObject_var GetPart() = 0;
};

class KOVIMfRestore : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIMfRestore, KOVBaseUnknown);

 public:
  /// S_FALSE when the feature has delegated none, as is so for every sketch of this host.
  virtual HRESULT RestoreDelegatedInterfaces() = 0;
};

/// Brackets the synchronisation of a feature with its reference.
class KOVISpecSynchronize : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISpecSynchronize, KOVBaseUnknown);

 public:
  virtual HRESULT BeforeSynchronize() = 0;
  virtual HRESULT AfterSynchronize() = 0;
};

/// How a plain sketch answers the interfaces above, and the base of views and details.
class KOVSketchExtISpecObject : public KOVSpecDescendantsExt {
  KOV_CLASS(KOVSketchExtISpecObject, KOVSpecObjectExt, DataExtension, "Sketch");

 public:
  /// Tells the plug, and deletes the constraints on the component too.
  void Remove(const KOVBaseUnknown_var& component, int closing = 0) override;

  virtual HRESULT OpenEdition(int option = 0);
  virtual HRESULT CloseEdition(int evaluate = 0, int option = 0);
  virtual bool InEdition();
  virtual HRESULT Evaluate();
  virtual HRESULT Transform(const KOVMathTransformation2D& map);
  virtual bool IsEmpty();
  virtual HRESULT GetAxisData(double* origin, double* first, double* second);
  virtual HRESULT SetAxisData(const double* origin, const double* first, const double* second);
  virtual KOVListValKOVBaseUnknown_var GetComponents(std::string_view interfaceName);

  virtual HRESULT RetrieveHybConstraints(KOVListValKOVBaseUnknown_var& constraints);
  virtual std::vector<KOVShape2D> GetShapes();
  virtual KOVISpecObject_var GetPart();
  virtual HRESULT RestoreDelegatedInterfaces() { return S_FALSE; }
  virtual HRESULT BeforeSynchronize() { return OpenEdition(); }
  virtual HRESULT AfterSynchronize() { return CloseEdition(1); }

 protected:
  KOVAttr ChildListKey() const override { return "_FtrList"; }
};

/// Answered by the sketches of an application that wants to know what the sketcher does to them.
/// The sketcher goes on whatever an operation answers.
class KOVISketchApplPlug : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISketchApplPlug, KOVBaseUnknown);

 public:
  /// Whether the plug wants to be called at all.
  virtual bool UsedCB() = 0;
  virtual HRESULT BeforeCreation() = 0;
  virtual HRESULT AfterCreation(const KOVBaseUnknown_var& element) = 0;
  virtual HRESULT BeforeDeletion(const KOVBaseUnknown_var& element) = 0;
  virtual HRESULT AfterDeletion() = 0;
  virtual HRESULT AfterExportData() = 0;
  virtual HRESULT BeforeUndoRedo() = 0;
  virtual HRESULT AfterUndoRedo() = 0;
  virtual HRESULT AfterEvaluation() = 0;
  virtual HRESULT AfterCloseEdition() = 0;
  virtual HRESULT BeforeGeomVisualization() = 0;
  /// Drawn on top of the sketch's elements.
  virtual KOV2DRep_var GetDecorationRep() = 0;
  virtual HRESULT Duplication(const KOVBaseUnknown_var& original) = 0;
  virtual HRESULT BeforeOpenEdition() = 0;
  virtual HRESULT InitializeOpenConfiguration() = 0;
};

/// The base of plugs, which has nothing to do on any occasion.
class KOVSketchApplPlugAdapter : public KOVBaseUnknown {
 public:
  virtual bool UsedCB() { return true; }
  virtual HRESULT BeforeCreation() { return S_FALSE; }
  virtual HRESULT AfterCreation(const KOVBaseUnknown_var& /*element*/) { return S_FALSE; }
  virtual HRESULT BeforeDeletion(const KOVBaseUnknown_var& /*element*/) { return S_FALSE; }
  virtual HRESULT AfterDeletion() { return S_FALSE; }
  virtual HRESULT AfterExportData() { return S_FALSE; }
  virtual HRESULT BeforeUndoRedo() { return S_FALSE; }
  virtual HRESULT AfterUndoRedo() { return S_FALSE; }
  virtual HRESULT AfterEvaluation() { return S_FALSE; }
  virtual HRESULT AfterCloseEdition() { return S_FALSE; }
  virtual HRESULT BeforeGeomVisualization() { return S_FALSE; }
  virtual KOV2DRep_var GetDecorationRep() { return nullptr; }
  virtual HRESULT Duplication(const KOVBaseUnknown_var& /*original*/) { return S_FALSE; }
  virtual HRESULT BeforeOpenEdition() { return S_FALSE; }
  virtual HRESULT InitializeOpenConfiguration() { return S_FALSE; }
};
