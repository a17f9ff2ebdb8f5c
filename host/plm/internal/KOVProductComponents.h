// The components and occurrences behind the interfaces of the product structure.
#pragma once

#include <unordered_map>

#include "KOVFrmEditor.h"
#include "KOVPLMStore.h"
#include "KOVProductStructure.h"

KOV_HANDLES(KOVProductReference, KOVProductInstance, KOVProductOccurrence);

/// Holds its instances, and deletes them with itself.
class KOVProductReference : public KOVPLMComponent {
  KOV_CLASS(KOVProductReference, KOVPLMComponent, Component);

 public:
  explicit KOVProductReference(std::string_view name) : KOVPLMComponent("Product", name) {}
  ~KOVProductReference() override;
  KOVProductReference(const KOVProductReference&) = delete;
  KOVProductReference& operator=(const KOVProductReference&) = delete;

  /// A new instance of a reference or of a representation. The caller rules out a circle.
  KOVProductInstance_var Instantiate(const KOVPLMComponent_var& reference, std::string_view name,
                                     const KOVMathTransformation& position = {});
  KOVList<KOVProductInstance_var> Instances() const {
    return ListOf<KOVProductInstance>(children_);
  }
  /// This reference and all below it, each once: references, instances and representations.
  KOVObjectSet Contents() const;
  KOVProductOccurrence_var Occurrence() const;
  /// Null when an editor shows this reference already.
  KOVFrmEditor_var OpenEditor();

  bool IsRoot() const { return true; }
  KOVIPrdObject_var GetRootProductObject() const { return this; }
  KOVBaseUnknown_var GetReferenceObject() const { return this; }
  KOVListValKOVIPrdObject_var ListChildren() const { return ListOf<KOVIPrdObject>(children_); }
  KOVList<KOVIPrdRepInstance_var> ListRepInstances() const;
  HRESULT GetAbsPosition(KOVMathTransformation& position) const;
  KOVIPLMNavOccurrence_var GetRootOccurrence() const { return Occurrence(); }
  HRESULT PrepareRootOccurrence();
  KOVFrmEditor_var GetEditor() const { return editor_; }
  void CloseEditor();
  /// Whether an instance of this reference exists anywhere, so that it may lie below another.
  bool IsInstantiated() const { return instantiations_ > 0; }

 protected:
  void ReleaseContent() override;

 private:
  friend class KOVProductInstance;  // which counts the instantiations

  KOVListValKOVBaseUnknown_var children_;
  int instantiations_ = 0;
  mutable KOVBaseUnknown_WR occurrence_;
  KOVFrmEditor_var editor_;
  KOVOmbLifeCycleRootsBag shown_;
};

/// An instance of a product or of a representation.
class KOVProductInstance : public KOVPLMComponent {
  KOV_CLASS(KOVProductInstance, KOVPLMComponent, Component);

 public:
  KOVProductInstance(const KOVProductReference& father, const KOVPLMComponent_var& reference,
                     std::string_view name, const KOVMathTransformation& position);
  ~KOVProductInstance() override;
  KOVProductInstance(const KOVProductInstance&) = delete;
  KOVProductInstance& operator=(const KOVProductInstance&) = delete;

  bool IsOfRepresentation() const { return ofRepresentation_; }
  KOVProductReference_var Father() const { return father_.Lock(); }
  const KOVPLMComponent_var& Reference() const { return reference_; }
  const KOVMathTransformation& Position() const { return position_; }

  bool IsRoot() const { return false; }
  KOVIPrdObject_var GetRootProductObject() const { return Father(); }
  KOVBaseUnknown_var GetReferenceObject() const { return reference_; }
  KOVList<KOVIPrdRepInstance_var> ListRepInstances() const;
  HRESULT GetAbsPosition(KOVMathTransformation& position) const;
  KOVPathElement_var ExtendPath(const KOVPathElement& path) const;

 private:
  friend class KOVProductReference;  // which lets a deep product go level by level

  KOVBaseUnknown_WR father_;
  KOVPLMComponent_var reference_;
  KOVMathTransformation position_;
  bool ofRepresentation_;
};

/// One place under a root. It holds the occurrences above it, and only watches those below.
class KOVProductOccurrence : public KOVBaseUnknown {
  KOV_CLASS(KOVProductOccurrence, KOVBaseUnknown, Component);

 public:
  explicit KOVProductOccurrence(KOVProductReference_var root) : root_(std::move(root)) {}
  KOVProductOccurrence(const KOVProductOccurrence& father, KOVProductInstance_var instance)
      : root_(father.root_), father_(&father), instance_(std::move(instance)) {}
  ~KOVProductOccurrence() override;
  KOVProductOccurrence(const KOVProductOccurrence&) = delete;
  KOVProductOccurrence& operator=(const KOVProductOccurrence&) = delete;

  /// Null unless this occurrence's reference holds the instance.
  KOVProductOccurrence_var Child(const KOVProductInstance_var& instance) const;
  bool IsTop() const { return father_.Get() == nullptr; }
  bool IsOfRepresentation() const { return !IsTop() && instance_->IsOfRepresentation(); }
  const KOVProductReference_var& RootReference() const { return root_; }
  /// The instances of products from the root down to here.
  KOVList<KOVProductInstance_var> Path() const;

  bool IsRoot() const { return false; }
  KOVIPrdObject_var GetRootProductObject() const;
  KOVBaseUnknown_var GetReferenceObject() const;
  KOVBaseUnknown_var GetRelatedReference() const { return GetReferenceObject(); }
  KOVIPLMNavRepReference_var GetRepReference() const { return GetReferenceObject(); }
  KOVBaseUnknown_var GetRelatedInstance() const { return instance_; }
  KOVIPrdRepInstance_var GetRelatedRepInstance() const { return instance_; }
  KOVIPLMNavOccurrence_var GetFather() const { return father_; }
  KOVList<KOVIPrdRepInstance_var> ListRepInstances() const;
  HRESULT GetAbsPosition(KOVMathTransformation& position) const;
  KOVBaseUnknown_var GetData() const;

 private:
  KOVProductReference_var root_;
  KOVProductOccurrence_var father_;
  KOVProductInstance_var instance_;
  mutable std::unordered_map<const KOVProductInstance*, KOVBaseUnknown_WR> children_;
};
