/*
 * Pastes the sites of embedded objects into drawings. Create makes nothing in an unsupported
 * format, and Update deletes a site that it meets in one. For a site in a document, Update first
 * rebinds the startup, then hangs a site without a father into the target view, and only then runs
 * the general update; a site on the clipboard goes straight to that last step.
 */
#include "KOVDbiCCPToolbox.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCCP.h"
#include "KOVModelEvents.h"
#include "KOVOleSite.h"

using namespace ccp;

namespace {

/// Makes sure that a site of a document comes from the drafting catalog's startup.
HRESULT RebindStartUp(const KOVISpecObject_var& site) {
  if (!Present(site, "") || !Holds(site.Impl()->IsA() == std::string_view("DrwOleSite"))) {
    return E_UNEXPECTED;
  }
  // A site of the clipboard keeps the startup that it came with.
  const KOVIContainer_var container = RequireContainer(site);
  if (!container || !Holds(!KOVSpecIsClipSource(container))) return E_UNEXPECTED;
  KOVISpecObject_var startup;
  if (!Succeeded(KOVOsmSUHandler(kDrwOleSiteStartUp, "").RetrieveSU(startup)) ||
      !Present(startup, "")) {
    return E_UNEXPECTED;
  }
  const HRESULT changed = KOVSpecChangeStartUp(site, startup);
  // S_FALSE is a success code too, so it must be caught before the test below, which would
  // otherwise plug the site to the startup again.
  if (changed == S_FALSE) return S_OK;
  return Succeeded(changed) && Succeeded(KOVSpecObjServices::PlugInstanceToReference(site, startup))
             ? S_OK
             : E_UNEXPECTED;
}

bool HangIntoTargetView(const KOVISpecObject_var& site, const Objects* targets) {
  if (!Present(targets, "") || !Present(targets->IsEmpty() ? nullptr : (*targets)[1])) return false;
  const KOVPathElement_var path = (*targets)[1];
  if (!Present(path, "")) return false;
  const KOVISpecAttrAccess_var view = path->Find<KOVIView>();
  if (!Present(view)) return false;
  const KOVISpecAttrKey_var sites = view->FindKey("OLESiteList");
  if (!Present(sites) || !Succeeded(view->SetSpecObject(sites, site))) return false;

  const KOVIModelEvents_var events = view;
  if (!Present(events)) return false;
  events->ConnectTo(site);
  KOVCreate creation(site, view);
  events->Dispatch(creation);
  return true;
}

}  // namespace

/// Copies the site of an embedded object, in any format but its container's own.
class KOVDrwOleLinkForCCP : public ObjectCCP_SPEC {
  KOV_CLASS(KOVDrwOleLinkForCCP, ObjectCCP_SPEC, CachedExtension, "DrwOleSite");

 public:
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override {
    return IsSupported(format) ? ObjectCCP_SPEC::Create(associations, format) : 0;
  }

  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override {
    if (!IsSupported(format)) {
      // The source is found through the site, so it is mapped to null while the site still exists.
      associations.AddAssociation(associations.WasAssociatedTo(GetImpl()), nullptr);
      KOVDftModelToolbox::DeleteSpec(GetImpl());
      return 1;
    }
    const KOVISpecObject_var site = GetImpl();
    const KOVIContainer_var container = RequireContainer(site);
    if (!container) return 0;
    if (!KOVSpecIsClipSource(container)) {
      // A failed rebinding does not stop the update, whereas a site that finds no view ends it
      // with 0.
      Succeeded(RebindStartUp(site), "Internal error");
      if (!site->GetFather() && !HangIntoTargetView(site, targets)) return 0;
    }
    return ObjectCCP_SPEC::Update(associations, format, targets);
  }

 private:
  // A null format is refused. The container's native format is refused as well, unless it is a
  // layout exchange or the embed-source format.
  bool IsSupported(const KOVFormat* format) const {
    return format != nullptr &&
           (!KOVDbiCCPToolbox::IsFormatNative(GetImpl(), format) || IsLayoutExchange(format) ||
            format->Match(format_name::kEmbedSource));
  }
};

KOV_REGISTER_BOA(KOVICutAndPastable, KOVDrwOleLinkForCCP);
