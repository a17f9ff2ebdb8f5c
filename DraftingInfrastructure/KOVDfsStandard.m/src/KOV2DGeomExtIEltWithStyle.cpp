/*
 * Applies a style to a 2D element and then, for a spline curve, the `ControlPoints` part of the
 * same style to its control points. Which style types it offers depends on whether the element is
 * a point or a curve.
 */
#include "KOVDftStyleToolbox.h"
#include "KOVSketchElements.h"

/// Lets the styles of points and curves reach 2D geometry, and the control points of a spline.
class KOV2DGeomExtIEltWithStyle : public KOVIDftElementWithStyle {
  KOV_CLASS(KOV2DGeomExtIEltWithStyle, KOVIDftElementWithStyle, CachedExtension, "2DPoint",
            "2DPointOnCurve", "2DConic", "2DConicCurve", "2DCurveEquation", "2DFrozenSpline",
            "2DLine", "2DPolyline", "2DSplineCurve", "2DUnspec", "2DConnectCurve",
            "Imported3DGeometry");

 public:
  HRESULT ApplyGraphicProperties(const KOVIDftStyle_var& style,
                                 DftStyleApplyContext context) override {
    const KOVIVisProperties_var properties = GetImpl();
    if (!properties) return E_FAIL;
    HRESULT status = KOVDftStyleToolbox::SetGraphicProperties(style, "", properties, context);
    if (FAILED(status)) return status;
    // The list is empty for anything but a spline curve, so other elements are done after their
    // own properties.
    for (const KOVIVisProperties_var& point : ListOf<KOVIVisProperties>(ControlPoints())) {
      status = KOVDftStyleToolbox::SetGraphicProperties(style, "ControlPoints", point, context);
    }
    return status;
  }

  HRESULT GetStyleTypes(KOVListValKOVUnicodeString& types) override {
    // The point test decides first: an element that is both gets the point types. One that is
    // neither gives E_UNEXPECTED and leaves `types` alone.
    const bool isPoint = Is<KOVI2DPoint>(this);
    if (!isPoint && !Is<KOVI2DCurve>(this)) return E_UNEXPECTED;
    types = isPoint ? KOVListValKOVUnicodeString{"Point", "ConstructionPoint"}
                    : KOVListValKOVUnicodeString{"Curve", "ConstructionCurve"};
    return S_OK;
  }

 private:
  KOVListValKOVISpecObject_var ControlPoints() const {
    KOVListValKOVISpecObject_var points;
    const KOVIDescendants_var spline = Is<KOVI2DSplineCurve>(this) ? GetImpl() : nullptr;
    if (spline) spline->GetDirectChildren(KOVI2DWFGeometry::ClassName(), points);
    return points;
  }
};

KOV_REGISTER_BOA(KOVIDftElementWithStyle, KOV2DGeomExtIEltWithStyle);
