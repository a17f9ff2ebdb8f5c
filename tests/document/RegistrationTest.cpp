// What the library promises its host: who answers what, on which late types.
#include <map>
#include <set>
#include <sstream>

#include "DrawingTest.h"
#include "KOVDfsLinksToolbox.h"
#include "KOVDftViewMakeUpAdapter.h"
#include "KOVDftViewPositioningAdapter.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwUndo.h"
#include "KOVEnvironment.h"
#include "KOVPLMStore.h"
#include "KOVQntParameters.h"
#include "KOVTrace.h"
#include "TestDittos.h"

namespace {

// One row of the table below: what a class must look like in the registry, and for which types it
// must answer which interfaces. The last two members are lists with blanks between the names,
// taken apart by Words().
struct Class {
  const char* name;
  // Compared with the class's ENUMTypeOfClass cast to int. In the table the rows with 1 are the
  // ones whose list of late types is empty.
  int kind;
  // The order counts: the names are compared as a list with what ExtendedTypes() gives, so a row
  // with the right names in another order fails. The list is empty for a class that answers on
  // itself.
  const char* lateTypes;
  // The whole word goes into the name of the exported creation function, and the word without its
  // first three letters is the interface. "TIEKOVIAlias" in the row of KOVDfsViewAlias stands for
  // the function CreateTIEKOVIAliasKOVDfsViewAlias and the interface KOVIAlias.
  const char* answers;  // each an interface behind "TIE" or "BOA"
};

// Each row is checked as the product of its two lists: KOVEDittoOwner, with five late types and
// one interface, gives five checks, and KOVView, with one late type and eleven interfaces, gives
// eleven. No two rows may promise the same interface on the same late type, because resolving the
// pair yields a single implementation and one of the rows would fail. A late type new to the table
// also affects the other rows, which are then checked not to be of it.
constexpr Class kClasses[] = {
    {"KOVDfsViewAlias", 4, "View", "TIEKOVIAlias"},
    {"KOVDrwTechnoSpec", 4, "View HlrViewFeat Sheet DrwDrawing Layout2DL Sheet2DL View2DL",
     "BOAKOVIDrwTechnoSpec"},
    {"KOVDrwViewCCP", 3, "View", "TIEKOVIDrwElement"},
    {"KOVEDftViewNameOwner", 2, "View", "TIEKOVIDftViewNameObservable BOAKOVIViewNameOwner"},
    {"KOVEDftViewPositioning", 2, "View View2DL DrwDetail", "BOAKOVIDftViewPositioning"},
    {"KOVEDftViewReorderableObject", 4, "View View2DL DrwDetail", "BOAKOVIDftReorderableObject"},
    {"KOVEDftViewUpdate", 2, "View",
     "TIEKOVIDrwUpdateListener TIEKOVIUpgradeDrwUpdate BOAKOVIDrwUpdateObservable"},
    {"KOVEDibViewMakeUp", 2, "View View2DL SectionSubView2DL DrwDetail", "BOAKOVIDibViewMakeUp"},
    {"KOVEDittoOwner", 2, "View View2DL DrwDetail DftSubSketch DftSubSketchWithLink",
     "TIEKOVIDittoOwner"},
    {"KOVEDrwViewVersion", 4, "View", "TIEKOVIDbiSetVersion BOAKOVIDftVersion"},
    {"KOVEFixTogetherOwner", 2, "View View2DL DrwDetail", "TIEKOVIFixTogetherOwner"},
    {"KOVEViewDftViewMakeUpOwner", 2, "View View2DL DrwDetail", "BOAKOVIDftViewMakeUpOwner"},
    {"KOVEViewPosition2D", 4, "View View2DL Section2DL DrwDetail", "BOAKOVIDibPosition2D"},
    {"KOVEViewSketchAppPlug", 2, "View DrwDetail",
     "TIEKOVIDftSktEltsObservable TIEKOVISketchApplPlug"},
    {"KOVEViewViewTextAccess", 2, "View", "BOAKOVIDrwViewTextAccess"},
    {"KOVExtIISolateView", 2, "View", "TIEKOVIIsolate"},
    {"KOVExtILinkPositionView", 4, "View DrwDetail", "BOAKOVIDbiViewPositioningLink"},
    {"KOVExtViewCCP", 2, "View", "TIEKOVICutAndPastable"},
    {"KOVView", 2, "View",
     "TIEKOVIDibPosition3D TIEKOVIGeometricalElement TIEKOVIMechanicalFeature "
     "TIEKOVIMfRestore TIEKOVISketch TIEKOVISketchElementsAccess TIEKOVISpecObject "
     "TIEKOVISpecSynchronize TIEKOVIView TIEKOVIViewPlaneObservable TIELifeCycleObject"},
    {"KOVViewExtIDescendant", 4, "View", "TIEKOVIDescendants"},
    {"KOVViewExtIFramingDefinition", 3, "View", "TIEKOVIDftFramingDefinition"},
    {"KOVViewParmPublisherExt", 2, "View ViewMakeUp DrwDressUp View2DL ViewMakeUp2DL ViewName",
     "TIEKOVIParmPublisher"},
    {"KOVEDftVerticalAlignView", 3, "View View2DL", "TIEKOVIDftVerticalAlignView"},
    {"KOVEDftView", 3, "View DrwDetail View2DL", "TIEKOVIDftView"},
    {"KOVEDrwCopyViewClippingFactory", 4,
     "View View2DL DrwDetail DifViewRoot DifCompReference SectionSubView2DL "
     "DftSubSketchWithLink",
     "BOAKOVIDrwCopyViewClippingFactory"},
    {"KOVEDrwCopyViewProtocolForView", 2, "View", "BOAKOVIDrwCopyViewProtocol"},
    {"KOVEDrwSubSketchFactory", 4,
     "View View2DL DrwDetail DifViewRoot DifCompReference SectionSubView2DL",
     "TIEKOVIDrwSubSketchFactory"},
    {"KOVEDrwSubSketchWithLinkFactory", 4,
     "View View2DL DrwDetail DifViewRoot DifCompReference SectionSubView2DL",
     "TIEKOVIDrwSubSketchWithLinkFactory"},
    {"KOVDbiPLMICatalogIntegrationExt", 4, "DrwDetail", "BOAPLMICatalogIntegration"},
    {"KOVDfsDetailBaseAccess", 4, "DrwDetail", "BOAKOVIBaseAccess"},
    {"KOVDftDetailLinksEventExt", 4, "DrwDetail", "BOAKOVIDrwLinksEvent"},
    {"KOVDrwDetailCCP", 2, "DrwDetail", "BOAKOVIDrwElement"},
    {"KOVDrwDetailExtICutAndPastable", 2, "DrwDetail",
     "TIEKOVICutAndPastable TIEKOVIMmiCCPPostProcess"},
    {"KOVDrwDetailExtIDftVersion", 4, "DrwDetail", "TIEKOVIDbiSetVersion BOAKOVIDftVersion"},
    {"KOVDrwDetailForView", 2, "DrwDetail",
     "TIEKOVIGeometricalElement TIEKOVIMechanicalFeature TIEKOVIMfRestore "
     "TIEKOVISpecObject TIEKOVISpecSynchronize TIEKOVIView TIELifeCycleObject"},
    {"KOVE2DTemplateForPLMIFeatureMigrate", 2, "DrwDetail DrwText DrwTable DrwAnnLabel",
     "TIEPLMIFeatureMigrate"},
    {"KOVEDftCatalogIntegrationDetail", 4, "DrwDetail", "BOAKOVIDftCatalogIntegration"},
    {"KOVEDittoAggrObject", 2, "DrwDetail", "TIEKOVIDftAggregatedObject"},
    {"KOVDftDetailServicesExt", 3, "DrwDetail", "TIEKOVIDftDetailServices"},
    {"KOVDftDittoServicesExt", 3, "DrwDetail", "TIEKOVIDftDittoServices"},
    {"KOVDrwDetailAlias", 2, "DrwDetail", "TIEKOVIDftViewNameObservable BOAKOVIAlias"},
    {"KOVDrwDetailExtIAnnSet", 4, "DrwDetail", "BOAKOVIAnnSet"},
    {"KOVDrwDetailExtIUseEntity", 4, "DrwDetail", "BOAKOVIUseEntity"},
    {"KOVDrwDetailInstanceExt", 2, "DrwDetail",
     "TIEKOVIInstanceAttributes TIEKOVIInstance TIEKOVIParmPublisher"},
    {"KOVDrwDetailProperties", 3, "DrwDetail", "TIEKOVI2DProperties"},
    {"KOVEDittoVisuParamProvider", 2, "DrwDetail", "BOAKOVIDbiDittoVisuParamProvider"},
    {"KOVEDrwDetail2DSubstituteColor", 4, "DrwDetail", "BOAKOVI2DSubstituteColor"},
    {"KOVEDrwDetailDibPosition3D", 4, "DrwDetail", "BOAKOVIDibPosition3D"},
    {"KOVEDrwDetailPictureSet", 4, "DrwDetail", "BOAKOVIDibPictureSet"},
    {"KOVEDrwDetailUpdate", 2, "DrwDetail",
     "TIEKOVIDrwUpdateListener TIEKOVIUpgradeDrwUpdate BOAKOVIDrwUpdateObservable"},
    {"KOVDrawingExt", 2, "DrwDrawing",
     "TIEKOVIAlias TIEKOVIDescendants TIEKOVIDrawing TIEKOVISpecObject TIELifeCycleObject"},
    {"KOVDrawingExtIDftDrawingFormats", 4, "DrwDrawing Layout2DL", "BOAKOVIDftDrawingFormats"},
    {"KOVDrawingExtIDftFormatsManager", 4, "DrwDrawing Layout2DL",
     "TIEKOVIDibFormatsManager BOAKOVIDftFormatsManager"},
    {"KOVDrawingExtIInPlaceSite", 2, "DrwDrawing", "TIEKOVInPlaceSite"},
    {"KOVDrawingServices", 2, "DrwDrawing", "TIEKOVIDrawingServices"},
    {"KOVDrwDrawingExtIDftVersion", 4, "DrwDrawing", "TIEKOVIDbiSetVersion BOAKOVIDftVersion"},
    {"KOVDrwDrawingExtIParmPublisher", 2,
     "DrwDrawing Layout2DL DIFTextTemplate DIFTableTemplate DIFLabelTemplate "
     "DIFDetailTemplate",
     "TIEKOVIParmPublisher"},
    {"KOVDrwDrawingExtISheetFactory", 4, "DrwDrawing", "BOAKOVIDbiSheetFactory"},
    {"KOVEDrawingDrwUpdate", 2, "DrwDrawing",
     "TIEKOVIDrwUpdateListener BOAKOVIDrwUpdateObservable"},
    {"KOVEDrawingPLMComponentsSet", 4, "DrwDrawing", "BOAKOVIPLMComponentsSet"},
    {"KOVEDftDrawing", 3, "DrwDrawing Layout2DL", "TIEKOVIDftDrawing"},
    {"KOVEDrawingDittoVisuParamProvider", 4, "DrwDrawing Layout2DL",
     "BOAKOVIDbiDittoVisuParamProvider"},
    {"KOVDfsSheetAlias", 4, "Sheet Sheet2DL", "BOAKOVIAlias"},
    {"KOVDftElementWithStyleForSheet", 4, "Sheet", "BOAKOVIDftElementWithStyle"},
    {"KOVDrwSheetCCP", 2, "Sheet Sheet2DL", "TIEKOVIDrwElement"},
    {"KOVDrwSheetForCCP", 2, "Sheet", "TIEKOVICutAndPastable"},
    {"KOVEDftReorderViews", 4, "Sheet", "BOAKOVIDftReorderViews"},
    {"KOVESheetDrwUpdate", 2, "Sheet", "TIEKOVIDrwUpdateListener BOAKOVIDrwUpdateObservable"},
    {"KOVESheetViews", 4, "Sheet", "BOAKOVIDftSheetViews"},
    {"KOVSheet", 2, "Sheet",
     "TIEKOVISheet TIEKOVISheetViewsObservable TIEKOVISpecObject TIELifeCycleObject"},
    {"KOVSheetExtI2DPrintArea", 3, "Sheet Sheet2DL", "TIEKOVIDft2DPrintArea TIEKOVIDibPrintArea"},
    {"KOVSheetExtIGenerativeSheet", 2, "Sheet", "BOAKOVIGenerativeSheet"},
    {"KOVSheetExtIParmPublisher", 2, "Sheet Sheet2DL", "TIEKOVIParmPublisher"},
    {"KOVSheetExtIViewFactory", 4, "Sheet", "BOAKOVIDbiViewFactory"},
    {"KOVEDftSheet", 3, "Sheet", "TIEKOVIDftSheet"},
    {"KOVDelayedToAfterUndoVisitor", 1, "", "TIEKOVIUndoVisitor"},
    {"__TSTViewPositioningObserver", 1, "", "BOAKOVIDftViewPositioningObserver"},
    {"KOVDrawingAccess", 1, "", "TIEKOVIVBExtension"},
    {"KOVDrwContInfraSynchronousUndoVisitor", 1, "", "BOAKOVIUndoVisitor"},
    {"KOVDrwContInfraUndoVisitor", 1, "", "BOAKOVIUndoVisitor"},
    {"KOVDrwSDVisuDefinitionContext", 1, "", "BOAKOVIOmbStreamDescriptorDefineContext"},
    {"KOVDrwUpdateStatusVisitor", 1, "", "BOAKOVIVisitor"},
    {"KOVDrwUpdateVisitor", 1, "", "BOAKOVIVisitor"},
    {"KOVMementoConvert", 1, "", "BOAKOVISpecMemento"},
    {"KOVMementoWrapper", 1, "", "BOAKOVIUndoVisitor"},
    {"KOVDftBRepModeLinkImpl", 1, "", "TIEKOVIDftBRepModeLink"},
    {"KOVDftLinkableObject", 1, "", "TIEKOVIDftLinkableObject"},
    {"KOVDftHVBContainerAccessImpl", 1, "", "TIEKOVIDftHVBContainerAccess"},
    {"KOVDrawingPLMServicesImpl", 1, "",
     "TIEKOVIDftDrawingPLMServices TIEKOVIDrwDrawingPLMServices"},
    {"KOVDrwDrwAccessContainer", 2, "KOVDrwCont KOV2DLCont", "BOAKOVIDrwAccessContainer"},
    {"KOVDrawingServicesForCont", 2, "KOVDrwCont KOV2DLCont", "BOAKOVIDrawingServices"},
    {"KOVDrwContAppUndoExt", 2, "KOVDrwCont KOV2DLCont", "BOAKOVIApplicativeUndo"},
    {"KOVDrwContExtIDrwContInfraAppUndo", 2, "KOVDrwCont KOV2DLCont", "BOAKOVIDrwContInfraAppUndo"},
    {"KOVDrwDetailStartUp", 3, "KOVDrwCont KOV2DLCont", "TIEKOVI2DDetailStartUp"},
    {"KOVDrwLiteralsRoot", 2, "KOVDrwCont", "TIEKOVILiteralsRoot"},
    {"KOVEDrwCont2DbSettings", 2, "KOVDrwCont", "BOAKOVI2DbSettings"},
    {"KOVEDrwCont2DbSettingsObservable", 2, "KOVDrwCont", "BOAKOVI2DbSettingsObservable"},
    {"KOVSketchStartUp", 4, "KOVDrwCont KOV2DLCont", "BOAKOVISketchStartUp"},
    {"ImplementationCCP_Draft", 2, "KOVDrwCont", "TIEKOVICutAndPastable"},
    {"KOVESubSketchForAlias", 4, "DftSubSketch", "TIEKOVIAlias"},
    {"KOVEAnn2DPresentationContextForDrwSubSketch", 4, "DftSubSketch DftSubSketchWithLink",
     "BOAKOVIAnn2DPresentationContext"},
    {"KOVECCPAbleForDrwSubSketch", 2, "DftSubSketch DftSubSketchWithLink SubSketch",
     "TIEKOVICCPable"},
    {"KOVECutAndPastableForDrwSubSketch", 2, "DftSubSketch DftSubSketchWithLink SubSketch",
     "TIEKOVICutAndPastable"},
    {"KOVECCPPostProcesseForDrwSubSketch", 2, "DftSubSketch DftSubSketchWithLink SubSketch",
     "TIEKOVIMmiCCPPostProcess"},
    {"KOVEDibViewComponentForDrwSubSketch", 2, "DftSubSketch", "BOAKOVIDibViewComponent"},
    {"KOVEDrwCopyViewProtocolForDrwSubSketch", 2, "DftSubSketch DftSubSketchWithLink",
     "BOAKOVIDrwCopyViewProtocol"},
    {"KOVEDrwElementForDrwSubSketch", 2, "DftSubSketch DftSubSketchWithLink SubSketch",
     "TIEKOVIDrwElement"},
    {"KOVEDrwSubSketch", 2, "DftSubSketch", "TIEKOVIDrwSubSketch TIELifeCycleObject"},
    {"KOVDrwControlRelation", 2, "DrwControlRelation",
     "TIEKOVIQntManageUndo TIEKOVIQntRelation TIEKOVIDescendants TIEKOVIDrwControlRelation "
     "TIEKOVIZvoActivable TIEKOVIParmPathname TIEKOVIParmRestore TIEKOVIParmValuator "
     "TIELifeCycleObject"},
    {"KOVDrwRelation", 2, "DrwRelation",
     "TIEKOVIQntManageUndo TIEKOVIQntRelation TIEKOVIDescendants TIEKOVIDrwRelation "
     "TIEKOVIZvoActivable TIEKOVIParmPathname TIEKOVIParmRestore TIEKOVIParmValuator "
     "TIELifeCycleObject"},
    {"KOVDrwContainerOfDocument", 2, "KOVDrawing", "BOAKOVIContainerOfDocument"},
    {"KOVDrwDataObject", 2, "KOVDrawing", "TIEKOVIDataObject"},
    {"KOVDrwDocRoots", 3, "KOVDrawing", "TIEKOVIDocRoots"},
    {"KOVDrwDocumentSite", 4, "KOVDrawing", "BOAKOVInPlaceSite"},
    {"KOVDrwLocalRefServices", 3, "KOVDrawing KOVPart KOVProduct KOVProcess",
     "TIEKOVILocalReferenceServices"},
    {"KOVEDrwMirrorCont2DbSettings", 2, "KOVDrwMirrorCont", "BOAKOVI2DbSettings"},
    {"KOVEDrwMirrorCont2DbSettingsObservable", 4, "KOVDrwMirrorCont",
     "BOAKOVI2DbSettingsObservable"},
    {"KOVMirrorExtIAccessContainer", 2, "KOVDrwMirrorCont", "BOAKOVIDrwAccessContainer"},
    {"KOVMirrorExtIInit", 4, "KOVDrwMirrorCont", "BOAKOVInit"},
    {"KOVMirrorExtITriContAccess", 3, "KOVDrwMirrorCont", "TIEKOVITriContAccess"},
    {"KOVEDrwSubSketchWithLink", 2, "DftSubSketchWithLink",
     "TIEKOVIDrwSubSketchWithLink TIEKOVIDrwSubSketchWithLinkPriv TIEKOVIIsolate "
     "TIELifeCycleObject"},
    {"KOVESynchronizeExternalForDrwSubSketchWithLink", 4, "DftSubSketchWithLink",
     "BOAKOVISynchronizeExternal"},
    {"KOVEDifTemplateDbiViewsContainer", 4, "PCCMemDIFDetailTemplate", "BOAKOVIDbiViewsContainer"},
    {"KOVEDifTemplateDetailForViewMakeUp", 2, "PCCMemDIFDetailTemplate",
     "TIEKOVIDftViewMakeUp TIEKOVIDibViewMakeUp"},
    {"KOVEDifDetailTemplateLibraryInstanciate", 4, "PCCMemDIFDetailTemplate",
     "BOAKOVI2DTemplateLibraryInstanciate"},
    {"KOVDftFavoriteContextImpl", 2, "KOVPart",
     "TIEKOVIDftFCOpenPriv TIEKOVIDftFavoriteContextPrivate "
     "BOAKOVIDftFavoriteContextAccess"},
    {"KOVDfsExtIForLocalRef", 4, "2DGeometry ConstraintDYS ConstraintHYB ConstraintPRT",
     "BOAKOVIDrwForLocalRef"},
    {"KOVEDrwCopyViewProtocolForGeom", 2, "2DGeometry", "BOAKOVIDrwCopyViewProtocol"},
    {"KOVDftViewMakeUp", 2, "ViewMakeUp", "TIEKOVIDftVMUObservable TIEKOVIDftViewMakeUp"},
    {"KOVDrwAppliProjectFlag", 3, "KOVAppliDrwCont", "TIEKOVIProjectFlag"},
    {"kovntdrawing", 2, "KOVAppliDrwCont KOV2DLCont KOVDrwCont", "TIEKOVIUnitData"},
    {"KOVDrwFormatExtIDftFormat", 4, "DrwFormat", "TIEKOVIDftFormat BOAKOVIDibFormat"},
    {"KOVEDbiDetailFeatTemplateLibraryAccess", 2, "DIFDetailTemplate",
     "TIEKOVIAnnSet BOAKOVIDifTemplateLibraryAccess"},
    {"KOVEDrawingDftAlternativeStream", 2, "PCCMemRPXRepReference", "BOAKOVIDftAlternativeStream"},
    {"KOVEDrawingDibAppKeys", 4, "PCCMemRPXRepReference", "BOAKOVIDibAppKeys"},
    {"KOVEDrwCopyViewClipping", 2, "DftCopyViewClipping",
     "TIEKOVIDrwCopyViewClipping TIEKOVIDrwCopyViewClippingPriv"},
    {"KOV2DGeomExtIEltWithStyle", 4,
     "2DPoint 2DPointOnCurve 2DConic 2DConicCurve 2DCurveEquation 2DFrozenSpline 2DLine "
     "2DPolyline 2DSplineCurve 2DUnspec 2DConnectCurve Imported3DGeometry",
     "BOAKOVIDftElementWithStyle"},
    {"KOVDftFavoriteContextFeat", 2, "FavoriteContext", "BOAKOVIDftFCPriv"},
    {"KOVDrwOleLinkForCCP", 4, "DrwOleSite", "BOAKOVICutAndPastable"},
    {"KOVEDrwConnectorSyncObject", 4, "DrwConnector", "BOAKOVIDbiSynchronizableObject"},
    {"KOVEFixTogetherAggrObject", 2, "2DFixTogether", "TIEKOVIDftAggregatedObject"},
    {"KOVLayout2DLExtIDrawingServices", 2, "Layout2DL", "TIEKOVIDrawingServices"},
    {"KOVSheet2DLExtICutAndPastable", 2, "Sheet2DL", "TIEKOVICutAndPastable"},
    {"KOVView2DLExtIDescendant", 4, "View2DL", "TIEKOVIDescendants"},
    {"KOVEDrwCopyViewPropertyFeature", 2, "LayerProperty", "TIEKOVIDrwCopyViewLayerProperty"},
    {"KOVEDrwCopyViewProtocolForConstraint", 2, "ConstraintDYS", "BOAKOVIDrwCopyViewProtocol"},
    {"KOVEDrwCopyViewProtocolForDitto", 2, "2DDetail", "BOAKOVIDrwCopyViewProtocol"},
    {"KOVEDrwCopyViewProtocolForSketchSupportAndOrigin", 2, "SketchSupport Origin",
     "BOAKOVIDrwCopyViewProtocol"},
};

/// Types of which nothing here makes an object: the host has no such feature, the class is
/// abstract, or its only owner keeps it to itself.
const std::set<std::string_view> kWithoutObject = {
    // Geometry, sketch parts and template parts that the host's catalogs do not define.
    "2DConicCurve",
    "2DConnectCurve",
    "2DCurveEquation",
    "2DFrozenSpline",
    "2DPointOnCurve",
    "2DUnspec",
    "Imported3DGeometry",
    "Origin",
    "SketchSupport",
    "DifCompReference",
    "DifViewRoot",
    // Made for the drafting container's own undo, which keeps them inside the visitor it hands out.
    "KOVDelayedToAfterUndoVisitor",
    "KOVDrwContInfraSynchronousUndoVisitor",
    "KOVDrwContInfraUndoVisitor",
    // Abstract.
    "KOVDrwUpdateStatusVisitor",
    // Made only where "TST_VIEWPOSITIONING" was set before a process placed its first view, and
    // kept by the view.
    "__TSTViewPositioningObserver",
};

/// The late types that stand for kinds of document.
constexpr std::string_view kDocumentTypes[] = {"KOVDrawing", "KOVPart", "KOVProduct", "KOVProcess"};

using Check = std::function<void(const KOVBaseUnknown_var&)>;

/// Shows each visitor that a ditto hands its services to the check.
class DittoServicesWitness : public KOVIDftDittoServices {
 public:
  // The check is kept by value, but what it captured by reference belongs to the caller, so a
  // witness must not be used after the helper that staged it has returned.
  explicit DittoServicesWitness(Check check) : check_(std::move(check)) {}

  // Passes on to the other visit, so that the check sees the visitor whichever of the two services
  // the ditto's update calls.
  HRESULT VisitDittoChildren(KOVIVisitor* visitor) override {
    return VisitTrueDittoChildren(visitor);
  }
  HRESULT VisitTrueDittoChildren(KOVIVisitor* visitor) override {
    // The visitor is shown and then dropped. It is not led to any child, so the check looks at it
    // without the update of a detail running through it.
    check_(visitor);
    return S_OK;
  }
  // Answers success and leaves the list as it came, since the check is interested in the visitor
  // alone.
  HRESULT GetDittoChildrenList(const KOVIUnknownList_var& /*children*/) override { return S_OK; }
  HRESULT GetTrueDittoChildrenList(const KOVIUnknownList_var& /*children*/) override {
    return S_OK;
  }

 private:
  Check check_;
};

/// An undo participant that shows the first change record of each visit to the check.
class UndoWitness : public KOVIDrwContInfraUIAppUndo {
 public:
  explicit UndoWitness(Check check) : check_(std::move(check)) {}

  // Makes a new visitor for each request, so that `seen` starts at false and each visit shows its
  // own first change. The transaction number plays no part.
  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) override {
    return HandOut(KOVNew<Visitor>(check_), visitor);
  }
  // Redo is answered exactly as undo is, so the check sees a change record in whichever direction
  // the container goes.
  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    return GetVisitorForAbort(visitor, transaction);
  }
  // This participant keeps nothing from one transaction to the next, so there is nothing to commit
  // here, nor to forget below.
  HRESULT CommitTransaction(int /*from*/, int /*to*/) override { return S_OK; }
  HRESULT ForgetTransaction(int /*transaction*/) override { return S_OK; }

 private:
  // Holds a copy of the check and no pointer to the witness, so a visitor that is still held
  // elsewhere does not depend on the witness being alive.
  struct Visitor : KOVIUndoVisitor {
    explicit Visitor(Check check) : check(std::move(check)) {}
    HRESULT Visit(KOVBaseUnknown* change) override {
      // Reads the flag and sets it in one step: the first change finds false and goes on to the
      // check, and later ones find true and leave. Without this the checks would run again for
      // each change in the transaction.
      if (std::exchange(seen, true)) return S_OK;
      check(change);
      return S_OK;
    }
    HRESULT EndVisit() override { return S_OK; }

    Check check;
    bool seen = false;
  };

  Check check_;
};

// Splits at white space, however much of it there is. An empty text gives an empty list, so a loop
// over the late types of a stand-alone class runs zero times.
std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  // The extraction is itself the condition of the loop: it fails at the end of the text, before an
  // empty word could be added.
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

/// Every late type that some class of the table extends.
const std::set<std::string>& LateTypesOfAll() {
  // Built at the first call and kept for the following ones, since the main test asks for it once
  // per row. Being a set, it holds "View" once although many rows name it.
  static const std::set<std::string> all = [] {
    std::set<std::string> types;
    for (const Class& each : kClasses)
      std::ranges::copy(Words(each.lateTypes), std::inserter(types, types.end()));
    return types;
  }();
  return all;
}

// Leads from a type in the registry to a real object of it and on to that object's answers.
// ExpectAnswers first looks at the registration alone, then has WithObject bring an object, made
// by one of the owner methods or by NewObject. The object is handed to a callback and not
// returned, because some of them, such as change records and update visitors, are met only while
// their owner is in the middle of a call.
class RegistrationTest : public HostTest, public TestDrawing {
 protected:
  void ExpectAnswers(const KOVMetaClass& type, const KOVMetaClass& interface,
                     const KOVMetaClass& implementation) {
    SCOPED_TRACE(type.Name());
    // Asks the registry without any object, so that a wrong registration is told apart from an
    // object that answers wrongly.
    const KOVMetaClass::Registration* row = type.Resolve(interface);
    // A fatal failure leaves this helper but not the loop that calls it, so the remaining types of
    // the row are still checked.
    ASSERT_NE(row, nullptr);
    // Compares addresses: it must be this very class that is registered, and not another one that
    // answers the same interface on the type.
    EXPECT_EQ(row->implementation, &implementation);
    // The checks below sit in a callback, and one that is not called fails nothing. This flag is
    // what turns a missing object into a failure.
    bool reached = false;
    WithObject(type, [&](const KOVBaseUnknown_var& object) {
      reached = true;
      EXPECT_TRUE(IsKindOf(object, type.Name()));
      const KOVBaseUnknown_var answer = KOVBaseUnknown_var::Adopt(object->Query(interface));
      EXPECT_EQ(answer, object);
      // Must give the very pointer of the first query, so an answer made anew each time fails. The
      // first answer is still held here, which keeps its address from being taken by a second one.
      EXPECT_EQ(KOVBaseUnknown_var::Adopt(object->Query(interface)).Get(), answer.Get());
    });
    // Works in both directions. A type that is not in the list must yield an object, and a type
    // that is in it must not, so an entry has to be taken out as soon as an object of its type can
    // be made.
    EXPECT_EQ(reached, !kWithoutObject.contains(type.Name()));
  }

  /// Shows the check a real object of the type, made as the host makes one or by the owner that
  /// constructs its class.
  void WithObject(const KOVMetaClass& type, const Check& check) {
    using Owner = void (RegistrationTest::*)(const Check&);
    // Static, so it is built once and shared by later fixtures. That works because it holds
    // pointers to member functions, which are bound to a fixture only at the call below, and keys
    // that refer to string literals.
    static const std::map<std::string_view, Owner> owners = {
        {"KOVMementoWrapper", &RegistrationTest::UndoVisitor},
        {"KOVMementoConvert", &RegistrationTest::ChangeRecord},
        {"KOVDrwUpdateVisitor", &RegistrationTest::DittoUpdateVisitor},
        {"KOVDftBRepModeLinkImpl", &RegistrationTest::BRepModeLink},
        {"KOVDftLinkableObject", &RegistrationTest::Link},
    };
    if (const auto owner = owners.find(type.Name()); owner != owners.end()) {
      (this->*owner->second)(check);
    } else if (const KOVBaseUnknown_var object = NewObject(type)) {
      // The reference made in the condition keeps the new object alive until the check has
      // returned.
      check(object);
    }
  }

  /// Empty for a type that is no feature's, container's, document's or product store's, and no
  /// class with a name.
  KOVBaseUnknown_var NewObject(const KOVMetaClass& type) const {
    // Whole families of types come first, and the look-up by name comes last as the fallback. A
    // feature is created in the fixture's own container.
    if (type.IsAKindOf(kFeatureType)) return KOVFeature::Create(type, container);
    // A new container is made by the factory that the existing one answers, under the name of the
    // type.
    if (type.IsAKindOf(kContainerType))
      return KOVIFactoryOfContainers_var(container)->CreateContainer(type.Name());
    // Document types are told by their names, from the short list above. The names become
    // string_view so that their characters are compared and not their addresses.
    if (std::ranges::find(kDocumentTypes, std::string_view(type.Name())) !=
        std::end(kDocumentTypes))
      return KOVDocument::New(type.Name());
    // Asks for the kind and does not compare names, so that types derived from this one go to
    // NewComponent too.
    if (type.IsAKindOf(KOVMetaClass::LateType("PCCMemRPXRepReference"))) return NewComponent(type);
    // An empty result is allowed here. It leaves the check uncalled, which ExpectAnswers accepts
    // for the types listed in kWithoutObject and for no others.
    return KOVFillDictionary::CreateByName(type.Name());
  }

  /// A drawing's representation in the product store, or a detail template: whichever the type is.
  static KOVBaseUnknown_var NewComponent(const KOVMetaClass& type) {
    const KOVIDifPLMTemplateFactory_var templates =
        KOVDifTemplateFactories::DifDetailTemplateFactory();
    templates->SetStandardName("ISO", KOVIDifPLMTemplateFactory::kLatestVersion);
    // Makes both candidates and lets the loop pick by type, so that this method needs no table of
    // which maker gives which. The one not picked is released on return.
    const KOVBaseUnknown_var made[] = {
        KOVNew<PCCMemRPXRepReference>("Drawing", KOVDocument::New("KOVDrawing")),
        templates->CreateTemplate(nullptr)};
    for (const KOVBaseUnknown_var& each : made) {
      // One side is turned into a string_view so that the text is compared. Two plain character
      // pointers would be compared by address.
      if (std::string_view(each->IsA()) == type.Name()) return each;
    }
    // Reached when neither candidate is exactly of the type asked for. Being only derived from it
    // is not enough for the comparison above.
    return nullptr;
  }

  /// What the drafting container hands out to undo a transaction.
  void UndoVisitor(const Check& check) {
    KOVIUndoVisitor_var visitor;
    // Asks the container directly, without undoing anything. If this fails the check is not
    // called, so ExpectAnswers reports the missing object as well.
    ASSERT_EQ(KOVIApplicativeUndo_var(container)->GetVisitorForAbort(visitor.Out(), 1), S_OK);
    check(visitor);
  }

  /// A change record as an undo participant sees it.
  void ChangeRecord(const Check& check) {
    // In place before the change is made, and held until this method returns, so that the
    // container finds the participant when it undoes.
    const Staged witness =
        Replace<KOVIDrwContInfraUIAppUndo>(container, KOVNew<UndoWitness>(check));
    KOVTransaction transaction(document);
    // Any change would serve: without one the transaction would hold no record for the visitor to
    // be shown.
    AddSheet(L"Touched");
    // Has to come before Undo(), which takes back a transaction that is finished and not one still
    // open.
    transaction.Commit();
    // The check runs inside this call: the container asks the witness for a visitor through
    // GetVisitorForAbort and then shows that visitor the changes. The record is thus seen in the
    // middle of an undo.
    EXPECT_EQ(document->Undo(), S_OK);
  }

  /// What a ditto hands its services to update the children of its detail.
  void DittoUpdateVisitor(const Check& check) {
    const KOVIDftDitto_var ditto = PlaceDitto(AddView(), AddDetail());
    // Without a ditto there is nothing to stage the witness on, so the method ends here and the
    // check stays uncalled.
    ASSERT_TRUE(ditto);
    // Staged after the ditto is placed, so that the placing itself still works with the ditto's
    // real services.
    const Staged witness =
        Replace<KOVIDftDittoServices>(ditto, KOVNew<DittoServicesWitness>(check));
    // The check runs inside this call, when the ditto hands its visitor to the staged services.
    // The result of the update is of no interest here.
    KOVISpecObject_var(ditto)->Update();
  }

  void BRepModeLink(const Check& check) {
    KOVIDftBRepModeLink_var link;
    // Builds the link from the container and a number alone, so no element has to be drawn for it
    // first.
    ASSERT_EQ(KOVDfsLinksToolbox::GetLinkableFromContainerAndId(container, 1, link.Out()), S_OK);
    check(link);
  }

  void Link(const Check& check) {
    KOVIDftLinkableObject_var link;
    // The product and the instance are passed as empty references: for its type to be checked, the
    // link needs no more than the fixture's sheet.
    ASSERT_EQ(KOVDfsLinksToolbox::BuildDftLink(link.Out(), KOVILinkableObject_var(sheet),
                                               KOVIProduct_var(), KOVIPrdRepInstance_var()),
              S_OK);
    check(link);
  }
};

TEST_F(RegistrationTest, EachClassIsExportedAndAnswersOnEachOfItsLateTypes) {
  for (const Class& expected : kClasses) {
    SCOPED_TRACE(expected.name);
    const KOVMetaClass* implementation = KOVMetaClass::Find(expected.name);
    // This assertion stands in the test itself, so a class that is not registered ends the whole
    // test, and the rows after it go unchecked. The checks that follow need the pointer.
    ASSERT_NE(implementation, nullptr);
    EXPECT_EQ(static_cast<int>(implementation->Kind()), expected.kind);
    EXPECT_EQ(implementation->Framework(), "DraftingInfrastructure");
    EXPECT_TRUE(implementation->IsAKindOf(expected.name));
    const std::vector<std::string> ownTypes = Words(expected.lateTypes);
    std::vector<std::string> extended;
    for (const KOVMetaClass* type : implementation->ExtendedTypes())
      extended.emplace_back(type->Name());
    // A stand-alone component answers on itself, and is of the late type "KOVNull" alone.
    const bool isComponent = implementation->Kind() == ENUMTypeOfClass::Component;
    // Both sides are lists in order, and a type too many fails as surely as one too few. "KOVNull"
    // stands in for the empty list of a component's row.
    EXPECT_EQ(extended, isComponent ? std::vector<std::string>{"KOVNull"} : ownTypes);
    for (const std::string& type : LateTypesOfAll()) {
      // Tested against the late types of the entire table: KOVDfsViewAlias must be of the type
      // View and must not be of Sheet. Counting to exactly 1 also catches a row that names a type
      // twice, since a count of 2 would then expect false.
      EXPECT_EQ(implementation->IsAKindOf(type), std::ranges::count(ownTypes, type) == 1) << type;
    }

    for (const std::string& answer : Words(expected.answers)) {
      SCOPED_TRACE(answer);
      const std::string function = "Create" + answer + expected.name;
      // Looks for the exported function by name and does not call it. The name joins the prefix,
      // the interface and the class, and must match to the letter.
      EXPECT_NE(KOVGetFunctionAddress("KOVDraftingInfrastructure", function.c_str()), nullptr);
      // Cuts off the three letters in front of the interface name. TIE and BOA are equally long,
      // so one offset serves for both.
      const KOVMetaClass* interface = KOVMetaClass::Find(answer.substr(3));
      ASSERT_NE(interface, nullptr);
      // A component is at once the type that is asked and the class that answers. Its row has no
      // late types, so the loop below does nothing for it.
      if (isComponent) ExpectAnswers(*implementation, *interface, *implementation);
      for (const std::string& type : Words(expected.lateTypes)) {
        // Turns the name into the registry's own entry for the late type, from which both the
        // resolving and the making of an object start.
        ExpectAnswers(KOVMetaClass::LateType(type), *interface, *implementation);
      }
    }
  }
}

TEST_F(RegistrationTest, ExportedBasesAreStandAloneClassesOfTheirOwnLateType) {
  // The two spellings of the null type are different names here: they are compared as text, where
  // upper and lower case count.
  const std::pair<const char*, const char*> bases[] = {
      {"KOVDftViewMakeUpAdapter", "KOVNULL"},   {"KOVDftViewPositioningAdapter", "KOVNull"},
      {"KOVDfsViewAliasAdapter", "KOVNULL"},    {"KOVViewExtIDescendantAdapter", "KOVNULL"},
      {"KOVExtIISolateViewAdapter", "KOVNull"},
  };
  for (const auto& [name, lateType] : bases) {
    SCOPED_TRACE(name);
    const KOVMetaClass* base = KOVMetaClass::Find(name);
    // Fatal, because the pointer is followed in the next lines. It ends the test, so the bases
    // after this one are not checked in that run.
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Kind(), ENUMTypeOfClass::Component);
    EXPECT_EQ(base->Framework(), "DraftingInfrastructure");
    std::vector<std::string> extended;
    for (const KOVMetaClass* type : base->ExtendedTypes()) extended.emplace_back(type->Name());
    // Exactly one late type, the one given above. A base that also extended a real type would make
    // this list longer.
    EXPECT_EQ(extended, std::vector<std::string>{lateType});
  }
  // Only a subclass makes objects of the two bases that other libraries derive from.
  EXPECT_EQ(KOVDftViewMakeUpAdapter::CreateItself(), nullptr);
  // Here null is the right answer and not a failure: the base exists in the registry, as the loop
  // above has shown, yet does not make an object of itself.
  EXPECT_EQ(KOVDftViewPositioningAdapter::CreateItself(), nullptr);
}

TEST_F(RegistrationTest, TheLibrarysOwnInterfacesHaveTheirIdentities) {
  // Pairs each name with the identity that callers may have built in. Changing one of these values
  // would cut off a caller that still asks by the old one.
  const std::pair<const char*, const char*> identities[] = {
      {"KOVIDftCatalogIntegration", "BE9748DD-DD38-43A5-94CD-7FE52C2CD33D"},
      {"KOVIDftFCPriv", "7DDEA6C5-ED6C-4B87-AE33-4666E6FEA8FD"},
      {"KOVIDftFavoriteContextPrivate", "1AA5C8B1-3091-4A57-8778-BAD4179DC6F1"},
      {"KOVIDrwCCPViewExtension", "3FC766A7-5E56-4EE5-AFD3-E459CD924BDD"},
      {"KOVIDrwContInfraAppUndo", "B981ADBB-D158-466D-8C06-4D139A0633C4"},
      {"KOVIDrwCopyViewClippingPriv", "78192ABD-8FC3-443D-B479-DD2D1BEEE7F6"},
      {"KOVIDrwCopyViewLayerProperty", "7A724CD6-FFCF-4AA6-A41C-486C56463050"},
      {"KOVIDrwSubSketchWithLinkPriv", "5E68D808-818B-4D65-9F21-3575E8845102"},
  };
  for (const auto& [name, identity] : identities) {
    // Searches by identity and not by name, so an interface registered under its right name but
    // with another identity is not found.
    const KOVMetaClass* interface = KOVMetaClass::Find(IID::Parse(identity));
    // An interface that is not found is read as an empty name. The failure then shows which one is
    // missing, where following the null pointer would stop the run. STREQ compares the characters.
    EXPECT_STREQ(interface != nullptr ? interface->Name() : "", name);
  }
}

TEST_F(RegistrationTest, NamedClassesAndTraceChannelsAreThere) {
  for (const char* name : {"KOVDrawingAccess", "KOVDrwSDVisuDefinitionContext",
                           "KOVDftHVBContainerAccessImpl", "KOVDrawingPLMServicesImpl"}) {
    // Makes the object knowing nothing but the name, as a caller without the class's header would,
    // and then asks it for its type, so a name bound to another class fails too.
    EXPECT_TRUE(IsKindOf(KOVFillDictionary::CreateByName(name), name)) << name;
  }
  for (const char* name : {"DI_DRWADAPT", "DI_DRWSERV", "UNDODrwInfra", "UNDODrwInfraModel",
                           "DRW_DITTO", "DRWUPDATE", "DI_VIEWCCP", "DI_CCP", "DRW_PLO_DEBUG"}) {
    // Only the existence of the channel is tested, not whether it is switched on. The name is
    // added to the message because the loop goes on after a failure.
    EXPECT_NE(KOVTrace::Find(name), nullptr) << name;
  }
}

}  // namespace
