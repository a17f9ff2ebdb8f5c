// How the host's own features take part in a copy, where that differs from any other feature.
#include "KOVDbiCCPToolbox.h"
#include "KOVDbiProtectedServices.h"
#include "KOVDetails.h"
#include "KOVEnvironment.h"
#include "KOVFeature.h"
#include "KOVPart.h"
#include "KOVQntParameters.h"
#include "KOVSketch.h"
#include "details/KOVDetailModel.h"
#include "ties/KOVIDibCCPPastedComponent.h"

namespace {

using Objects = KOVICutAndPastable::Objects;

const KOVStartup kPartSketches{"MechanicalPart", {attr::List(attr::Component("Sketches"))}};

/// A feature that finds its own place along the path of the target.
class KOVSettlingShare : public ObjectCCP_SPEC {
 public:
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override {
    if (ObjectCCP_SPEC::Update(associations, format, targets) == 0) return 0;
    if (targets == nullptr || KOVFeature::Of(this).Father() != nullptr) return 1;
    KOVFeature_var owner = targets->IsEmpty() ? nullptr : KOVLeafOf((*targets)[1]);
    while (owner && !JoinIfFit(*owner)) owner = owner->Father();
    return owner ? 1 : 0;
  }

 private:
  virtual bool JoinIfFit(KOVFeature& owner) = 0;
};

class KOVGeometryShare : public KOVSettlingShare {
  KOV_CLASS(KOVGeometryShare, ObjectCCP_SPEC, CachedExtension, "2DGeometry", "2DFixTogether");

  bool JoinIfFit(KOVFeature& owner) override {
    return !Is<KOVI2DDitto>(&owner) && SUCCEEDED(owner.SetSpecObject("_FtrList", GetImpl()));
  }
};

/// A constraint arrives only together with all that it constrains.
class KOVConstraintShare : public KOVGeometryShare {
  KOV_CLASS(KOVConstraintShare, ObjectCCP_SPEC, CachedExtension, "Constraint");

 public:
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override {
    const KOVFeature_var source = associations.WasAssociatedTo(GetImpl());
    const auto isCopied = [&](const KOVValue& element) {
      return static_cast<bool>(associations.IsAssociatedTo(element.Object()));
    };
    if (source && !std::ranges::all_of(source->Values("Elements"), isCopied)) {
      associations.AddAssociation(source, nullptr);
      KOVFeature::Of(this).Erase();
      return 1;
    }
    return KOVGeometryShare::Update(associations, format, targets);
  }
};

class KOVKnowledgeShare : public KOVSettlingShare {
  KOV_CLASS(KOVKnowledgeShare, ObjectCCP_SPEC, CachedExtension, "Literal", "ParameterSet",
            "RelationSet");

  bool JoinIfFit(KOVFeature& owner) override {
    if (Is<KOVIQntParameterSet>(&owner))
      return SUCCEEDED(owner.SetSpecObject("Parameters", GetImpl()));
    const KOVIParmPublisher_var publisher = &owner;
    return publisher && publisher->AllowUserAppend() &&
           SUCCEEDED(publisher->AppendElement(GetImpl())) &&
           KOVFeature::Of(this).Father() != nullptr;
  }
};

/// A make-up goes nowhere without its view, and follows no view that has stayed behind.
class KOVMakeUpShare : public ObjectCCP_SPEC {
  KOV_CLASS(KOVMakeUpShare, ObjectCCP_SPEC, CachedExtension, "DrwMakeUpBase");

 public:
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override {
    const KOVFeature& makeUp = KOVFeature::Of(this);
    if (KOVSpecIsClipSource(makeUp.Container())) {
      return ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format);
    }
    const KOVICutAndPastable_var view = makeUp.Target("View");
    return view ? view->BoundaryExtract(boundary, objects, format) : 0;
  }

  HRESULT PostUpdateInClipboard(const KOVBaseUnknown_Associations& associations,
                                const KOVFormat* /*format*/) {
    KOVFeature* relation = KOVFeature::Of(this).Target("Relation");
    const KOVFeature_var source = associations.WasAssociatedTo(relation);
    if (source && !associations.IsAssociatedTo(source->Target("In"))) relation->Erase();
    return S_OK;
  }

  HRESULT PostUpdateInApplicativeContainer(const KOVBaseUnknown_Associations& associations,
                                           const KOVFormat* format,
                                           const KOVBaseUnknown_var& /*target*/) {
    return PostUpdateInClipboard(associations, format);
  }
};

/// The copy of an external detail is a detail of its new drawing like any other.
class KOVPastedDetail : public KOVIDftRuntimeInit {
  KOV_CLASS(KOVPastedDetail, KOVIDftRuntimeInit, CachedExtension, "2DDetail");

 public:
  HRESULT RuntimeInit() override {
    KOVFeature& detail = KOVFeature::Of(this);
    if (!detail.GetBoolean(detailing::kExternal)) return S_FALSE;
    detail.Unset(KOVFeature::kReference);
    return detail.Unset(detailing::kExternal);
  }
};

/// The generative side of a copy lies in a library of its own, which is loaded on first need.
class KOVHiddenLineViewShare : public ObjectCCP_SPEC {
  KOV_CLASS(KOVHiddenLineViewShare, ObjectCCP_SPEC, CachedExtension, "HlrViewFeat");

 public:
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override {
    static const HRESULT loaded = KOVLoadLibrary("KOVGenerativeDftIntegration");
    return SUCCEEDED(loaded) ? ObjectCCP_SPEC::BoundaryExtract(boundary, objects, format) : 0;
  }
};

/// Whether a feature may be copied, and cut, whatever else the selection holds.
class KOVPermissions : public KOVICCPable {
 public:
  HRESULT IsCopyable(const KOVBaseUnknown_var& /*selection*/, int& allowed) override {
    allowed = MayCopy() ? 1 : 0;
    return S_OK;
  }
  HRESULT IsCuttable(const KOVBaseUnknown_var& /*selection*/, int& allowed) override {
    allowed = MayCut() ? 1 : 0;
    return S_OK;
  }

 private:
  virtual bool MayCopy() const { return true; }
  virtual bool MayCut() const = 0;
};

/// What may be copied but never cut, as a cut would delete it from what needs it. A drawing's
/// root can be pasted nowhere, and its document is nothing without it; it may still be copied, as
/// any feature may that does not refuse: a selection of a whole drawing holds it, and a copy for a
/// part drops it again (ImplementationCCP_Draft::PostBoundaryExtractFilter). A view's dress-up
/// holds its annotations and dittos, and the view is broken without it: it goes only with its view.
class KOVCopyButNoCut : public KOVPermissions {
  KOV_CLASS(KOVCopyButNoCut, KOVICCPable, CachedExtension, "DrwRootBase", "DrwDressUp");

  bool MayCut() const override { return false; }
};

/// A view relation and its control go only with the make-up of their view: a copy of one on its own
/// would drive the view a second time, or drive nothing at all where it lands. Deleting one on its
/// own is how a view is unlinked, and stays allowed. The parameters of a relation are part of it.
class KOVRelationPermissions : public KOVPermissions {
  KOV_CLASS(KOVRelationPermissions, KOVICCPable, CachedExtension, "DrwRelation",
            "DrwControlRelation");

  bool MayCopy() const override { return false; }
  bool MayCut() const override { return false; }
};

/// A parameter may be copied. It may be cut unless a relation or a view's make-up holds it, which
/// it cannot leave.
class KOVParameterPermissions : public KOVPermissions {
  KOV_CLASS(KOVParameterPermissions, KOVICCPable, CachedExtension, "Literal");

  bool MayCut() const override {
    const KOVFeature* father = KOVFeature::Of(this).Father();
    return father == nullptr ||
           !(father->IsAKindOf("Relation") || father->IsAKindOf("DrwMakeUpBase"));
  }
};

/// A part takes sketches, and geometry into its sketches. It has no place for anything else.
class KOVPartPaste : public ImplementationCCP_SPEC {
  KOV_CLASS(KOVPartPaste, ImplementationCCP_SPEC, DataExtension, "KOVPrtCont");

 public:
  Objects Paste(Objects& components, Objects* targets, const KOVFormat* format) override {
    Objects pasted = ImplementationCCP_SPEC::Paste(components, targets, format);
    const KOVFeature_var part = KOVPartOf(GetImpl());
    if (!part || targets == nullptr) return pasted;
    for (const KOVFeature_var& copy : ListOf<KOVFeature>(pasted)) {
      if (IsKindOf(copy, PRTSketchStartUpType)) part->SetSpecObject("Sketches", copy);
      if (copy->Father() == nullptr) copy->Erase();
    }
    pasted.RemoveIf([](const KOVBaseUnknown_var& copy) { return !copy; });
    return pasted;
  }
};

}  // namespace

KOV_REGISTER_BOA(KOVICutAndPastable, KOVGeometryShare);
KOV_REGISTER_BOA(KOVICutAndPastable, KOVConstraintShare);
KOV_REGISTER_BOA(KOVICutAndPastable, KOVKnowledgeShare);
KOV_REGISTER_BOA(KOVICutAndPastable, KOVMakeUpShare);
KOV_REGISTER_TIE(KOVIDibCCPPastedComponent, KOVMakeUpShare);
KOV_REGISTER_BOA(KOVIDftRuntimeInit, KOVPastedDetail);
KOV_REGISTER_BOA(KOVICutAndPastable, KOVHiddenLineViewShare);
KOV_REGISTER_BOA(KOVICCPable, KOVCopyButNoCut);
KOV_REGISTER_BOA(KOVICCPable, KOVRelationPermissions);
KOV_REGISTER_BOA(KOVICCPable, KOVParameterPermissions);
KOV_REGISTER_BOA(KOVICutAndPastable, KOVPartPaste);
