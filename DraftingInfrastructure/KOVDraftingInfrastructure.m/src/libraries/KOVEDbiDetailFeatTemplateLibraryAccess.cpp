#include "KOVDbiCCPToolbox.h"
#include "KOVDetails.h"
#include "KOVDifTemplateFactories.h"
#include "KOVDrwCCP.h"
#include "KOVDrwContainers.h"
#include "KOVScopeGuard.h"
#include "KOVSketch.h"
#include "ties/KOVIAnnSet.h"

using namespace format_name;

namespace {

const KOVFormat& RegisteredOr(const KOVFormat& fallback) {
  const KOVFormat* registered = KOVFormat::GetRegisteredFormat(fallback.Name());
  return registered != nullptr ? *registered : fallback;
}

}  // namespace

/// Gives a detail template its detail: an empty one, or a copy of a drawing's.
class KOVEDbiDetailFeatTemplateLibraryAccess : public KOVDifRootFeatTemplateLibraryAccessAdapter {
  KOV_CLASS(KOVEDbiDetailFeatTemplateLibraryAccess, KOVIDifTemplateLibraryAccess, DataExtension,
            "DIFDetailTemplate");

 public:
  /// Null asks for an empty detail.
  HRESULT SetMainObject(const KOVBaseUnknown_var& object) override {
    if (object) return KOVDifRootFeatTemplateLibraryAccessAdapter::SetMainObject(object);
    KOVBaseUnknown_var detail;
    HRESULT status = CreateMainObject(detail);
    if (SUCCEEDED(status)) status = AggregateToRoot(detail);
    if (FAILED(status) && detail) KOVFEDelete(detail);
    return status;
  }

  KOVBaseUnknown_var CloneDetail(const KOVBaseUnknown_var& source) override {
    if (!Present(Is<KOVI2DDetail>(source))) return nullptr;
    const KOVISpecObject_var feature = source;
    const KOVIContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    if (!container || IsKindOf(container, "KOVDrwMirrorCont")) return CloneByDitto(source);

    const KOVIUserId_var user = container;
    if (!Present(user)) return nullptr;
    const KOVUnicodeString type = user->GetUserId();
    KOVDbiCCPToolbox::SetTemplateCloningModeOnOff(true);
    const KOVScopeGuard endCloning([] { KOVDbiCCPToolbox::SetTemplateCloningModeOnOff(false); });
    return type == kDrawing || type == kLayout ? CloneByPaste(source, container, type) : nullptr;
  }

  virtual HRESULT CreateMainObject(KOVBaseUnknown_var& object) {
    const KOVI2DDetailFactory_var factory = ccp::RequireContainer(GetImpl());
    KOVISpecObject_var detail;
    if (!Present(factory) || !Succeeded(factory->CreateDetail(detail.Id(), detail.Out())) ||
        !Present(detail)) {
      return E_UNEXPECTED;
    }
    object = detail;
    return S_OK;
  }

 private:
  KOVBaseUnknown_var CloneByPaste(const KOVBaseUnknown_var& source, const KOVIContainer_var& home,
                                  std::string_view extractionFormat) {
    const KOVIContainer_var container = ccp::RequireContainer(GetImpl());
    if (!container || container == home) return nullptr;
    const KOVICutAndPastable_var to = container;
    const KOVICutAndPastable_var from = home;
    if (!Present(to) || !Present(from)) return nullptr;

    const KOVFormat extraction(extractionFormat);
    const KOVFormat paste(kDrawing);
    const KOVListValKOVBaseUnknown_var objects{source.Impl()};
    KOVListValKOVBaseUnknown_var boundary;
    KOVListValKOVBaseUnknown_var targets{GetImpl()};
    from->BoundaryExtract(boundary, &objects, &RegisteredOr(extraction));
    const KOVListValKOVBaseUnknown_var pasted = to->Paste(boundary, &targets, &RegisteredOr(paste));
    // What a refused clone brought would be saved with the template.
    const auto discard = [&pasted] {
      for (const KOVBaseUnknown_var& each : pasted) KOVFEDelete(KOVLeafOf(each));
      return nullptr;
    };
    if (!Holds(pasted.Size() == 1)) return discard();
    const KOVISpecObject_var clone = KOVLeafOf(pasted[1]);
    if (!Present(clone)) return discard();
    AggregateToRoot(clone);
    return clone;
  }

  /// An external detail cannot be pasted, so a ditto of it is exploded in a new detail.
  KOVBaseUnknown_var CloneByDitto(const KOVBaseUnknown_var& source) {
    // Without its container, the template could not take back what a failed clone made.
    const KOVIContainer_var home = ccp::RequireContainer(GetImpl());
    if (!home) return nullptr;
    const Leftovers leftovers(home);
    KOVI2DDetail_var copy;
    KOVDfsDetailServices::CopyExternalDetail(source, GetImpl(), copy.Id(), copy.Out());
    KOVBaseUnknown_var clone;
    if (!Present(copy) || FAILED(CreateMainObject(clone))) return leftovers.Discard(clone, copy);
    const KOVISketch_var sketch = clone;
    if (!Present(sketch)) return leftovers.Discard(clone, copy);
    KOVI2DDitto_var ditto;
    KOVDbiDittoServices::CreateDitto(sketch, copy, ditto.Out());
    if (!Present(ditto)) return leftovers.Discard(clone, copy);

    sketch->OpenEdition();
    const KOVScopeGuard closeEdition([&] { sketch->CloseEdition(); });
    if (Succeeded(KOVDbiDittoServices::Explode(ditto, true, nullptr))) return clone;
    return leftovers.Discard(clone, copy);
  }

  /// Remembers the external copies that a container had, so that a failed clone deletes those that
  /// it made, with the mirrors that it made for them.
  class Leftovers {
   public:
    explicit Leftovers(const KOVIContainer_var& container) : container_(container) {
      KOVListValKOVBaseUnknown_var mirrors;
      if (container_) KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(container_, mirrors);
      for (const KOVIContainer_var mirror : mirrors) {
        mirrors_.Insert(mirror);
        if (mirror) known_.Insert(mirror->FindMember(KOVI2DDetail::ClassName()));
      }
    }

    std::nullptr_t Discard(const KOVBaseUnknown_var& clone, const KOVBaseUnknown_var& copy) const {
      if (clone) KOVFEDelete(clone);
      KOVListValKOVBaseUnknown_var now;
      if (container_) KOVDbiMirrorContToolbox::GetAllAssociatedMirrorConts(container_, now);
      for (const KOVBaseUnknown_var& mirror : now) {
        if (!mirrors_.Contains(mirror)) KOVFEDelete(mirror);
      }
      if (copy && !known_.Contains(copy)) KOVFEDelete(copy);
      return nullptr;
    }

   private:
    KOVIContainer_var container_;
    KOVObjectSet mirrors_;
    KOVObjectSet known_;
  };
};

KOV_REGISTER_BOA(KOVIDifTemplateLibraryAccess, KOVEDbiDetailFeatTemplateLibraryAccess);
KOV_REGISTER_TIE(KOVIAnnSet, KOVEDbiDetailFeatTemplateLibraryAccess);
