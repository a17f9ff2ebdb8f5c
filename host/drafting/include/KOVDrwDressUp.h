// The annotations of a view or detail, and the dress-up that holds them.
#pragma once

#include <optional>

#include "KOVMath2D.h"
#include "KOVSpecObject.h"

KOV_HANDLES(KOVIDrwDressUp, KOVIDrwAnnotationFactory, KOVIDrwSimpleText, KOVIDrwText,
            KOVIDrwTextProperties, KOVIDrwPropTBManager, KOVIDrwDimDimension, KOVIAnnSet,
            KOVIAnnIsolate, KOVIDbiPrivateViewElt, KOVIAnn2DPresentationContext, KOVIDrwTable,
            KOVIAnn2DSymbol, KOVIDrwDimDimensionLine, KOVIDrwDimValue, KOVIDrwDimSystem,
            KOVIDrwCenterLine, KOVIDrwAxisLine, KOVIDrwArrow, KOVIDrwLeader);

/// Owns annotations, in the order in which they came. A view has a dress-up ("DrwDressUp"); a
/// detail is its own.
class KOVIDrwDressUp : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDressUp, KOVBaseUnknown);

 public:
  /// Takes in an annotation of any kind, which must have no other father. S_FALSE when it is there.
  virtual HRESULT AddElement(const KOVBaseUnknown_var& element) = 0;
  /// A dress-up without elements gives an empty list, which is not the same as giving none.
  virtual HRESULT ListDressUpElements(std::optional<KOVListValKOVBaseUnknown_var>& elements) = 0;
  /// Appends the elements that answer the interface.
  virtual HRESULT GetComponents(const IID& interface, KOVListValKOVBaseUnknown_var& components) = 0;

  /// Removing deletes the annotation, and listings append.
  virtual void AddDimension(const KOVISpecObject_var& dimension) = 0;
  virtual void RemoveDimension(const KOVISpecObject_var& dimension) = 0;
  virtual void ListDimensions(KOVListValKOVISpecObject_var& dimensions) = 0;
  virtual void ListDimensions(KOVListValKOVISpecObject_var& lengths,
                              KOVListValKOVISpecObject_var& angles,
                              KOVListValKOVISpecObject_var& radii,
                              KOVListValKOVISpecObject_var& diameters) = 0;

  virtual void AddText(const KOVISpecObject_var& text) = 0;
  virtual void RemoveText(const KOVISpecObject_var& text) = 0;
  virtual KOVListValKOVISpecObject_var GetTextList() = 0;
};

/// Annotates a view or a detail, which both answer it. Points are in their coordinates; heights
/// are millimetres on paper. Each operation gives null when there is no dress-up to hold the
/// result.
class KOVIDrwAnnotationFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwAnnotationFactory, KOVBaseUnknown);

 public:
  virtual KOVIDrwText_var CreateText(const KOVUnicodeString& text,
                                     const KOVMathPoint2D& position) = 0;
  /// The distance between two different points. The dimension line lies `offset` to the left of the
  /// way from `start` to `end`.
  virtual KOVIDrwDimDimension_var CreateLengthDimension(const KOVMathPoint2D& start,
                                                        const KOVMathPoint2D& end,
                                                        double offset) = 0;
};

/// One or more lines of text. The position is on the base line of the first.
class KOVIDrwSimpleText : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSimpleText, KOVBaseUnknown);

 public:
  virtual KOVUnicodeString GetText() = 0;
  virtual HRESULT SetText(const KOVUnicodeString& text) = 0;
  virtual KOVMathPoint2D GetPosition() = 0;
  virtual HRESULT SetPosition(const KOVMathPoint2D& position) = 0;
};

/// A text that is an element of a dress-up ("DrwText").
class KOVIDrwText : public KOVIDrwSimpleText {
  KOV_INTERFACE(KOVIDrwText, KOVIDrwSimpleText);
};

enum class KOVDrwJustification { Left = 0, Centre = 1, Right = 2 };

class KOVIDrwTextProperties : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwTextProperties, KOVBaseUnknown);

 public:
  virtual double GetHeight() = 0;
  /// E_INVALIDARG unless the height is positive.
  virtual HRESULT SetHeight(double height) = 0;
  virtual KOVDrwJustification GetJustification() = 0;
  virtual HRESULT SetJustification(KOVDrwJustification justification) = 0;
  /// Shows the properties as they now are; `changes` receives 1 when that was asked of a viewer.
  virtual HRESULT Refresh(int* changes) = 0;
};

/// The property toolbars of an editor, whose choices go to the annotations that the user creates.
class KOVIDrwPropTBManager : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwPropTBManager, KOVBaseUnknown);

 public:
  virtual bool IsActive() = 0;
  virtual void ApplyTextProperties(const KOVIDrwTextProperties_var& text) = 0;
  virtual void ApplyStyle(const KOVIDrwTextProperties_var& text, int family, int style,
                          bool overridesOnly) = 0;
};

enum class KOVDrwDimensionKind { Length = 0, Angle = 1, Radius = 2, Diameter = 3 };

class KOVIDrwDimDimension : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDimDimension, KOVBaseUnknown);

 public:
  virtual KOVDrwDimensionKind GetKind() = 0;
  virtual double GetValue() = 0;
};

/// Where annotations can be placed.
class KOVIAnnSet : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnnSet, KOVBaseUnknown);

 public:
  virtual HRESULT AddAnnotation(const KOVBaseUnknown_var& annotation) = 0;
  virtual HRESULT ListAnnotations(KOVListValKOVBaseUnknown_var& annotations) = 0;
};

/// An annotation, as the views and details that take it in see it.
class KOVIDbiPrivateViewElt : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDbiPrivateViewElt, KOVBaseUnknown);

 public:
  /// Moves the annotation into the dress-up of a view or detail.
  virtual HRESULT AttachToView(const KOVBaseUnknown_var& view) = 0;
};

class KOVIAnnIsolate : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnnIsolate, KOVBaseUnknown);

 public:
  /// Cuts the annotation from what it follows. With `freeze` it goes on showing what it shows now.
  virtual HRESULT Isolate(bool freeze) = 0;
};

/// How the owner of annotations lies on the paper.
class KOVIAnn2DPresentationContext : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnn2DPresentationContext, KOVBaseUnknown);

 public:
  /// What GetContextKind answers for a view, and for a sub-sketch.
  static constexpr int kViewContext = 0;
  static constexpr int kSubSketchContext = 1;

  virtual int GetContextKind() = 0;
  virtual HRESULT GetScales(double& geometryScale, double& annotationScale) = 0;
  virtual HRESULT GetAngle(double& angle) = 0;
  virtual HRESULT GetOrigin(KOVMathPoint2D& origin) = 0;
  virtual HRESULT IsFlipped(bool& flipped) = 0;
  virtual bool IsPlanar() = 0;
  virtual HRESULT IsLocked(bool& locked) = 0;
  virtual HRESULT GetViewType(int& type) = 0;
};

// The further kinds of annotation, by which the library sorts the elements of a dress-up. This host
// creates none of them; an application's own features may answer them.

class KOVIDrwTable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwTable, KOVBaseUnknown);
};

class KOVIAnn2DSymbol : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIAnn2DSymbol, KOVBaseUnknown);
};

class KOVIDrwDimDimensionLine : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDimDimensionLine, KOVBaseUnknown);
};

class KOVIDrwDimValue : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDimValue, KOVBaseUnknown);
};

class KOVIDrwDimSystem : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwDimSystem, KOVBaseUnknown);
};

class KOVIDrwCenterLine : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCenterLine, KOVBaseUnknown);
};

class KOVIDrwAxisLine : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwAxisLine, KOVBaseUnknown);
};

class KOVIDrwArrow : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwArrow, KOVBaseUnknown);
};

class KOVIDrwLeader : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwLeader, KOVBaseUnknown);
};
