// The product structure.
//
// A reference is a product. It holds instances of other references, each with a position, and
// instances of representations. An occurrence is one place in the tree that unfolds from a root
// reference: a part that is used twice has one reference and two occurrences.
#pragma once

#include "KOVMath3D.h"
#include "KOVPLMRepresentations.h"

KOV_HANDLES(KOVIPrdObject, KOVIProduct, KOVIPrdRepInstance, KOVIPLMRepInstances, KOVIMovable,
            KOVIPLMNavReference, KOVIPLMNavOccurrence, KOVIPLMNavRepOccurrence,
            KOVIDftGenRootOccurrenceMgt, KOVIOccurrenceServices3, KOVIBuildPath, KOVIEditor,
            KOVDocument, KOVFrmEditor, KOVPathElement, PLMIOmbVirtualObjectDescriptor);

using KOVListValKOVIPLMComponent_var = KOVList<KOVIPLMComponent_var>;
using KOVListValKOVIPrdObject_var = KOVList<KOVIPrdObject_var>;

/// Answered by references, instances and occurrences, those of representations too.
class KOVIPrdObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPrdObject, KOVBaseUnknown);

 public:
  /// Only a reference is a root.
  virtual bool IsRoot() const = 0;
  /// The top of an occurrence's tree, the reference that holds an instance, or a reference itself.
  virtual KOVIPrdObject_var GetRootProductObject() const = 0;
  /// The reference, or representation reference, that this stands for.
  virtual KOVBaseUnknown_var GetReferenceObject() const = 0;
};

/// A reference, or an instance or occurrence of one.
class KOVIProduct : public KOVIPrdObject {
  KOV_INTERFACE(KOVIProduct, KOVIPrdObject);
};

class KOVIPrdRepInstance : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPrdRepInstance, KOVBaseUnknown);
};

/// Answered by every KOVIProduct.
class KOVIPLMRepInstances : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMRepInstances, KOVBaseUnknown);

 public:
  virtual KOVList<KOVIPrdRepInstance_var> ListRepInstances() const = 0;
};

/// Answered by every KOVIProduct.
class KOVIMovable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIMovable, KOVBaseUnknown);

 public:
  /// Where the object stands in its root product object.
  virtual HRESULT GetAbsPosition(KOVMathTransformation& position) const = 0;
};

class KOVIPLMNavOccurrence : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMNavOccurrence, KOVBaseUnknown);

 public:
  /// Null for the occurrence of the root.
  virtual KOVBaseUnknown_var GetRelatedInstance() const = 0;
  virtual KOVBaseUnknown_var GetRelatedReference() const = 0;
};

/// Also answers PLMIRepReferenceDataAccess.
class KOVIPLMNavRepOccurrence : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMNavRepOccurrence, KOVBaseUnknown);

 public:
  virtual KOVIPrdRepInstance_var GetRelatedRepInstance() const = 0;
  virtual KOVIPLMNavRepReference_var GetRepReference() const = 0;
  /// The occurrence of the product that holds the representation.
  virtual KOVIPLMNavOccurrence_var GetFather() const = 0;
};

/// Answered by references. One place is one occurrence object for as long as anyone holds it.
class KOVIDftGenRootOccurrenceMgt : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftGenRootOccurrenceMgt, KOVBaseUnknown);

 public:
  virtual KOVIPLMNavOccurrence_var GetRootOccurrence() const = 0;
  /// Loads the reference, so that its occurrences can be worked on.
  virtual HRESULT PrepareRootOccurrence() = 0;
};

class KOVIOccurrenceServices3 : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOccurrenceServices3, KOVBaseUnknown);

 public:
  static KOVIOccurrenceServices3_var Get();

  /// The instances from the object's root down to it.
  virtual KOVListValKOVIPrdObject_var GetPathOfInstances(const KOVIPrdObject_var& object) const = 0;
  /// The occurrence of an instance that the root holds directly.
  virtual KOVIPLMNavOccurrence_var GetOccurrence(const KOVIProduct_var& instance,
                                                 const KOVIPLMNavOccurrence_var& root) const = 0;
};

inline KOVIOccurrenceServices3_var KOVGetOccurrenceServices() {
  return KOVIOccurrenceServices3::Get();
}

/// The occurrence of a product or of a representation, however it was named. A wrapper is empty
/// when what it was given names no place in a structure.
class KOVPLMOccurrenceWrapper {
 public:
  KOVPLMOccurrenceWrapper() = default;
  /// From an occurrence of either kind.
  explicit KOVPLMOccurrenceWrapper(const KOVBaseUnknown_var& occurrence);
  /// The occurrence nearest to the leaf.
  explicit KOVPLMOccurrenceWrapper(const KOVPathElement& selection);
  KOVPLMOccurrenceWrapper(const KOVIPLMNavOccurrence_var& from,
                          const KOVListValKOVIPrdObject_var& instances);
  KOVPLMOccurrenceWrapper(const KOVIPLMNavOccurrence_var& from,
                          const PLMIOmbVirtualObjectDescriptor_var& descriptor);

  KOVIPrdObject_var GetRootReference() const;
  KOVListValKOVIPrdObject_var GetPathOfInstances() const;
  bool IsRoot() const;
  bool IsRepOccurrence() const;
  /// A new descriptor. A root has none, since no path leads to it.
  PLMIOmbVirtualObjectDescriptor_var GetVODescriptor() const;

  /// For a representation, this is the occurrence of the product that holds it.
  HRESULT GetPLMNavOccurrenceObject(const IID& identity, void** out) const;
  HRESULT GetPLMNavRepOccurrenceObject(const IID& identity, void** out) const;

 private:
  KOVBaseUnknown_var occurrence_;
};

/// Answered by instances, those of representations too.
class KOVIBuildPath : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIBuildPath, KOVBaseUnknown);

 public:
  /// A new path that goes on to this instance's occurrence; null when the path ends elsewhere than
  /// at the product that holds the instance.
  virtual KOVPathElement_var ExtendPath(const KOVPathElement& path) const = 0;
};

/// Answered by references.
class KOVIEditor : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIEditor, KOVBaseUnknown);

 public:
  /// The editor that shows the reference as its root, if one does.
  virtual KOVFrmEditor_var GetEditor() const = 0;
  /// Lets go of the editor, and of what it kept loaded.
  virtual void CloseEditor() = 0;
};

class KOVIPLMNavReference : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMNavReference, KOVBaseUnknown);

 public:
  /// The instances of products and of representations, oldest first.
  virtual KOVListValKOVIPrdObject_var ListChildren() const = 0;
};

/// How a client builds a structure. Each answers null when an argument is not of the right kind.
class KOVProductStructure {
 public:
  static KOVIPLMComponent_var CreateReference(std::string_view name);
  /// Brings a 3D document into the product data; null when it is there already.
  static KOVIPLMNavRepReference_var CreateRepresentation(const KOVDocument_var& document,
                                                         std::string_view name);
  /// Also null when `father` would come to contain itself.
  static KOVIPLMComponent_var AddInstance(const KOVIPLMComponent_var& father,
                                          const KOVIPLMComponent_var& reference,
                                          std::string_view name,
                                          const KOVMathTransformation& position = {});
  static KOVIPLMComponent_var AddRepInstance(const KOVIPLMComponent_var& father,
                                             const KOVIPLMNavRepReference_var& representation,
                                             std::string_view name);
  /// A filter of `root` that selects the given components.
  static KOVIPLMComponent_var CreateFilter(const KOVIPLMComponent_var& root, std::string_view name,
                                           const KOVListValKOVIPLMComponent_var& selection);
};
