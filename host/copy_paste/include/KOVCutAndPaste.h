// What containers and features answer to take part in cut, copy and paste.
#pragma once

#include "KOVDeepCopy.h"
#include "KOVFormat.h"

KOV_HANDLES(KOVICutAndPastable, KOVICCPable, KOVIMmiCCPPostProcess, KOVIDibCCPPastedComponent,
            KOVISharedResource);

/// A container leads the work, and asks each feature concerned for its share.
///
/// A boundary is the objects that the user chose, and all that has to go with them. Objects and
/// targets may be given as paths. The operations that answer an int answer 0 for a failure.
class KOVICutAndPastable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVICutAndPastable, KOVBaseUnknown);

 public:
  using Objects = KOVListValKOVBaseUnknown_var;

  virtual KOVListPtrKOVFormat ListExtractFormats() const = 0;
  /// Adds to the boundary of a copy. A clipboard is given no objects, and adds all that it holds.
  virtual int BoundaryExtract(Objects& boundary, const Objects* objects,
                              const KOVFormat* format) const = 0;
  /// Puts copies of a boundary into a clipboard's container, and answers them.
  virtual Objects Extract(const KOVICutAndPastable_var& clipboard, Objects& boundary,
                          const KOVFormat* format) const = 0;

  virtual KOVListPtrKOVFormat ListPasteFormats() const = 0;
  /// Answers what was pasted. A clipboard is given no targets.
  virtual Objects Paste(Objects& components, Objects* targets, const KOVFormat* format) = 0;
  /// First half of a paste: empty copies. It is asked of the receiving container and of the
  /// sources, which the table lists, so far without a copy.
  virtual int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) = 0;
  /// Second half: their values. It is asked of the receiving container and of the copies.
  virtual int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
                     Objects* targets) = 0;

  virtual KOVListPtrKOVFormat ListLinkFormats() const = 0;
  virtual Objects Link(Objects& components, Objects* targets, const KOVFormat* format) = 0;

  virtual KOVListPtrKOVFormat ListRemoveFormats() const = 0;
  virtual int BoundaryRemove(Objects& boundary, const Objects* objects,
                             const KOVFormat* format) const = 0;
  /// Answers how many objects were removed.
  virtual int Remove(Objects& objects, const KOVFormat* format) = 0;
};

/// The share of one feature: it goes whole, with its components. Every feature answers this way
/// unless its type knows better. What only a container can do fails here.
class ObjectCCP_SPEC : public KOVICutAndPastable {
  KOV_CLASS(ObjectCCP_SPEC, KOVICutAndPastable, CachedExtension, "KOVSpec");

 public:
  KOVListPtrKOVFormat ListExtractFormats() const override;
  /// Appends the feature, whether or not it is there.
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;
  Objects Extract(const KOVICutAndPastable_var& clipboard, Objects& boundary,
                  const KOVFormat* format) const override;
  KOVListPtrKOVFormat ListPasteFormats() const override { return ListExtractFormats(); }
  Objects Paste(Objects& components, Objects* targets, const KOVFormat* format) override;
  /// The copy is made in the container that the table pairs with this feature's.
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override;
  /// A copy of another type than its source is left as it was made.
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override;
  KOVListPtrKOVFormat ListLinkFormats() const override { return {}; }
  Objects Link(Objects& components, Objects* targets, const KOVFormat* format) override;
  KOVListPtrKOVFormat ListRemoveFormats() const override { return ListExtractFormats(); }
  int BoundaryRemove(Objects& boundary, const Objects* objects,
                     const KOVFormat* format) const override;
  int Remove(Objects& objects, const KOVFormat* format) override;
};

/// The work of a container. Every container answers this way unless its type knows better.
class ImplementationCCP_SPEC : public ObjectCCP_SPEC {
  KOV_CLASS(ImplementationCCP_SPEC, KOVICutAndPastable, DataExtension, "KOVContainer");

 public:
  /// Asks the objects, and then their components. No feature is listed twice afterwards.
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;
  /// Asks the objects alone.
  virtual int BoundaryExtractLight(Objects& boundary, const Objects* objects,
                                   const KOVFormat* format) const;

  /// Runs `Create` and `Update`, in which each of the components is asked. Answers the copies of
  /// those that lie in no other. Outside a clipboard, no copy keeps a link into another document.
  Objects Paste(Objects& components, Objects* targets, const KOVFormat* format) override;
  /// Does not ask the components that lie in another.
  virtual Objects PasteLight(Objects& components, Objects* targets, const KOVFormat* format);
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override;
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override;

  int BoundaryRemove(Objects& boundary, const Objects* objects,
                     const KOVFormat* format) const override;
  int Remove(Objects& objects, const KOVFormat* format) override;

  /// Whether `Create` may pair the source containers with this one before the base has its turn.
  virtual bool IsContainerMappingActivated() const { return false; }

  /// The features that objects or paths stand for, as far as they are of the container's document.
  static Objects SpecBoundaryConvert(const Objects& objects, const KOVIContainer_var& container);

 protected:
  /// Gives this container to the sources whose own container has not been paired with one.
  HRESULT CreateAppContForCCP(KOVBaseUnknown_Associations& associations) const;

 private:
  int CollectBoundary(Objects& boundary, const Objects* objects, const KOVFormat* format,
                      bool withComponents) const;
  Objects PasteAsking(const Objects& components, bool askNested, Objects* targets,
                      const KOVFormat* format);

  KOVObjectSet asked_;  // the sources of the paste in progress that speak for themselves
};

/// Lets a feature refuse to be copied or cut. One that does not answer allows both.
class KOVICCPable : public KOVBaseUnknown {
  KOV_INTERFACE(KOVICCPable, KOVBaseUnknown);

 public:
  virtual HRESULT IsCopyable(const KOVBaseUnknown_var& selection, int& allowed) = 0;
  virtual HRESULT IsCuttable(const KOVBaseUnknown_var& selection, int& allowed) = 0;
};

/// Gives a feature a word before and after it is filled by a paste, and after its removal.
class KOVIMmiCCPPostProcess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIMmiCCPPostProcess, KOVBaseUnknown);

 public:
  enum class Moment { BeforeUpdate = 0, AfterUpdate = 1 };
  enum class PasteContext { Standard = 0 };
  enum class RemoveContext { Standard = 0 };

  /// What `PostProcessPaste` answers to be called again after the others.
  static constexpr HRESULT kCallAgainLater = -1000;

  virtual HRESULT PostProcessPaste(const KOVBaseUnknown_Associations& associations,
                                   const KOVFormat* format, const Moment& moment,
                                   const PasteContext& context) = 0;
  virtual HRESULT PostProcessRemove(const KOVListValKOVBaseUnknown_var& objects,
                                    const RemoveContext& context) = 0;
};

/// Leaves a pasted feature out of date, so that the next update builds it in its new place.
class KOVMmrCCPPostProcessAdaptor : public KOVIMmiCCPPostProcess {
 public:
  HRESULT PostProcessPaste(const KOVBaseUnknown_Associations& associations, const KOVFormat* format,
                           const Moment& moment, const PasteContext& context) override;
  HRESULT PostProcessRemove(const KOVListValKOVBaseUnknown_var& objects,
                            const RemoveContext& context) override;
};

/// Answered by the copies that have work left once all copies are filled.
class KOVIDibCCPPastedComponent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDibCCPPastedComponent, KOVBaseUnknown);

 public:
  virtual HRESULT PostUpdateInClipboard(const KOVBaseUnknown_Associations& associations,
                                        const KOVFormat* format) = 0;
  virtual HRESULT PostUpdateInApplicativeContainer(const KOVBaseUnknown_Associations& associations,
                                                   const KOVFormat* format,
                                                   const KOVBaseUnknown_var& target) = 0;
};

/// Answered by what many features link to and cannot do without, such as a paper format.
class KOVISharedResource : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISharedResource, KOVBaseUnknown);

 public:
  /// What stands for this resource in a container of another document, made there if need be.
  virtual KOVBaseUnknown_var CounterpartIn(const KOVIContainer_var& container) = 0;
};

/// Whether the container is a clipboard's, and whether it was filled by a light copy.
bool KOVSpecIsClipSource(const KOVBaseUnknown_var& container);
bool KOVSpecIsLightClipSource(const KOVBaseUnknown_var& container);

/// The host's copy mode: flags that the host's user sets for every copy of the session, and that
/// the library only reads. The stand-in's setter is the host's own, used by a host application and
/// by tests alike; the library never calls it.
class KOVCCP_global_services {
 public:
  /// Forbids light copies, which leave out the components of the objects copied.
  static constexpr int kNoLightCopy = 2;

  static int GetCCPType();
  /// Sets the host's copy mode for the rest of the session, 0 by default.
  static void SetCCPType(int flags);
};
