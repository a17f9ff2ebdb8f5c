#include "KOVDrwCCP.h"
#include "KOVExtViewCCPAdapter.h"
#include "KOVSketch.h"
#include "ties/KOVICutAndPastable.h"

using namespace ccp;

namespace {

/// What ties a view to its drawing, and means nothing in a part.
bool StaysInDrawing(const KOVBaseUnknown_var& component) {
  return IsKindOf(component, "ConstraintHYB") || IsKindOf(component, "DrwConnector") ||
         IsKindOf(component, "DrwDetail") || IsKindOf(component, "ConstraintDRW");
}

KOVISpecObject_var ReplicateForCopy(const KOVISpecObject_var& source,
                                    const KOVIContainer_var& container,
                                    KOVBaseUnknown_Associations& associations) {
  if (!Present(source, "")) return nullptr;
  const KOVTraceScope scope(viewCopyTrace, "__ReplicateForCopy",
                            "src: [%#x] %s  (%s), target_cont: [%#x]\n", source,
                            __KOVDbiAliasName(source), source.Impl()->IsA(), container);
  KOVISpecObject_var copy = InstanciateForCopy(source, source->GetName(), container, &associations);
  Present(copy, "");
  return copy;
}

/// The features under a component attribute, by position, so that a missing one is reported.
Objects ListComponents(const KOVISpecAttrAccess_var& feature, const KOVISpecAttrKey_var& key) {
  Objects components;
  for (int index = 1; index <= feature->GetListSize(key); ++index) {
    const KOVBaseUnknown_var component = feature->GetSpecObject(key, index);
    if (Present(component, "Internal error")) components.Append(component);
  }
  return components;
}

/// Gives the sketch copies of the view's components, under the attributes that both have.
HRESULT ReplicateComponents(const KOVISpecAttrAccess_var& view,
                            const KOVISpecAttrAccess_var& sketch,
                            KOVBaseUnknown_Associations& associations) {
  if (!Present(view) || !Present(sketch) || !Holds(view != sketch)) return E_UNEXPECTED;
  const KOVIContainer_var container = RequireContainer(sketch);
  if (!container) return E_UNEXPECTED;
  const KOVTraceScope scope(viewCopyTrace, "__ReplicateComponents",
                            "view: [%#x] , prtsketch: [%#x]\n", view, sketch);

  for (int index = 0; const KOVISpecAttrKey_var& key : view->ListKeys()) {
    viewCopyTrace.Indented("%sKEY[%d] %s\n", ++index, key->GetName());
    if (key->GetListType() != KOVAttrKind::Component) continue;
    viewCopyTrace.Indented("%stk_component or tk_list(tk_component) detected.\n");
    if (!sketch->HasKey(key)) {
      viewCopyTrace.Indented("%sNot a PRTSketch attribute\n");
      continue;
    }
    const Objects components = ListComponents(view, key);
    viewCopyTrace.Indented("%s%d components to replicate\n", components.Size());
    for (const KOVBaseUnknown_var& component : components) {
      if (StaysInDrawing(component)) continue;
      const KOVISpecObject_var copy = ReplicateForCopy(component, container, associations);
      if (Present(copy, "Internal error")) sketch->SetSpecObject(key, copy);
    }
  }
  return S_OK;
}

/// Makes a part sketch that the host then takes for the copy of the view.
HRESULT CreatePrtSketchFromView(const KOVBaseUnknown_var& view, const KOVIContainer_var& container,
                                KOVBaseUnknown_Associations& associations) {
  const KOVTraceScope scope(viewCopyTrace, "__CreatePrtSketchFromView",
                            "view: [%#x] %s  ,cont_target: [%#x]\n", view, __KOVDbiAliasName(view),
                            container);
  viewCopyTrace.Indented("%scont_target is clipsource %d\n", KOVSpecIsClipSource(container));
  KOVISpecObject_var sketch;
  KOVOsmSUHandler(PRTSketchStartUpType, "", "PRTSKETCH.feat").Instanciate(sketch, container);
  if (!Present(sketch)) return E_FAIL;
  viewCopyTrace.Indented("%sCreated PRTSketch: [%#x]\n", sketch);

  if (!Succeeded(KOVSpecCopyDataFrom(view, sketch)) ||
      !Succeeded(ReplicateComponents(view, sketch, associations))) {
    return E_FAIL;
  }
  associations.AddAssociation(view, sketch);
  return S_OK;
}

}  // namespace

/// Copies a view: whole within drawings, and as a sketch into a part unless it is generated.
class KOVExtViewCCP : public KOVExtViewCCPAdapter {
  KOV_CLASS(KOVExtViewCCP, KOVExtViewCCPAdapter, DataExtension, "View");

 protected:
  bool DoCheckViewIsExportable(const KOVFormat* format) const override {
    const KOVIView_var view = GetImpl();
    if (!Present(format, "") || !Present(view)) return false;
    const bool isDrawn = view->IsNotGenerative() != 0;
    const KOVTraceScope scope(viewCopyTrace, "KOVExtViewCCP::DoCheckViewIsExportable",
                              "Impl= %#x Format= \"%s\" isViewPureInteractive= %d\n", view,
                              NameOf(format), isDrawn);
    return format->Match(format_name::kPart) ? isDrawn : Matches(format, GetNativeCCPFormat());
  }

  const KOVFormat* GetNativeCCPFormat() const override {
    return RequireFormat(format_name::kDrawing);
  }

  int DoPostProcessBoundaryExtract(Objects& boundary, const Objects* objects,
                                   const KOVFormat* format) const override {
    const KOVIContainer_var container = CheckCall(format);
    if (!container) return 0;
    const bool inClipboard = KOVSpecIsClipSource(container);
    const KOVTraceScope scope(viewCopyTrace, "KOVExtViewCCP::DoPostProcessBoundaryExtract",
                              "Impl= %#x Format= \"%s\" isClipSource= %d\n", GetImpl(),
                              NameOf(format), inClipboard);
    if (Matches(format, GetNativeCCPFormat())) {
      return inClipboard ? 0 : ExtractHiddenLineView(boundary, objects, format);
    }
    if (Holds(format->Match(format_name::kPart), "Unsupported format detected.")) {
      Holds(!inClipboard, "Internal error");
    }
    return 0;
  }

  int DoPostProcessCreate(KOVBaseUnknown_Associations& associations,
                          const KOVFormat* format) override {
    const KOVIContainer_var container = CheckCall(format);
    if (!container) return 0;
    if (!format->Match(format_name::kPart)) return 1;
    const KOVIContainer_var target = associations.IsAssociatedTo(container);
    return Present(target) && Succeeded(CreatePrtSketchFromView(GetImpl(), target, associations))
               ? 1
               : 0;
  }

 private:
  /// The view's container, or null when the call cannot go on.
  KOVIContainer_var CheckCall(const KOVFormat* format) const {
    const KOVIContainer_var container = Present(format, "") ? RequireContainer(GetImpl()) : nullptr;
    return container && Holds(DoCheckViewIsExportable(format)) ? container : nullptr;
  }

  int ExtractHiddenLineView(Objects& boundary, const Objects* objects,
                            const KOVFormat* format) const {
    const KOVBaseUnknown_var hiddenLineView = HiddenLineViewOf(GetImpl());
    if (!hiddenLineView) return 0;
    viewCopyTrace.Indented("%sThis view has a HLRViewFeat.");
    const KOVICutAndPastable_var share = hiddenLineView;
    if (!Present(share, "Unable to retrieve itf KOVICutAndPastable.")) return 0;
    const int result = share->BoundaryExtract(boundary, objects, format);
    viewCopyTrace.Indented("%sBoundaryExtract on the HlrViewFeat returned %d", result);
    return result;
  }
};

KOV_REGISTER_TIE(KOVICutAndPastable, KOVExtViewCCP);
