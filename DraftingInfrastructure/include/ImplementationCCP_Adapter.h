#pragma once

#include "KOVCutAndPaste.h"

KOV_HANDLES(KOVIView, KOVI2DDetail);

/// The engine of cut, copy and paste in a drafting container. Derive an extension of the container
/// from it, and name its native format.
///
/// A copy takes two steps: from the document into the clipboard's container, and from there into a
/// document. Each operation tells them apart by whether its own container is the clipboard's.
/// A refusal reaches the user through KOVDrwError, once, and nothing is pasted.
class KOV_EXPORT ImplementationCCP_Adapter : public ImplementationCCP_SPEC {
  KOV_CLASS(ImplementationCCP_Adapter, KOVBaseUnknown, Component, "KOVNull");

 public:
  KOVListPtrKOVFormat ListExtractFormats() const override;
  /// Objects are given exactly when the container is not the clipboard's. Answers 1 when the
  /// boundary holds something afterwards.
  int BoundaryExtract(Objects& boundary, const Objects* objects,
                      const KOVFormat* format) const override;

  KOVListPtrKOVFormat ListPasteFormats() const override;
  /// Targets are given exactly when the container is not the clipboard's: one, or none for the
  /// current view. In a document it answers the paths of what was pasted.
  Objects Paste(Objects& components, Objects* targets, const KOVFormat* format) override;
  int Create(KOVBaseUnknown_Associations& associations, const KOVFormat* format) override;
  int Update(KOVBaseUnknown_Associations& associations, const KOVFormat* format,
             Objects* targets) override;

  KOVListPtrKOVFormat ListLinkFormats() const override;

  KOVListPtrKOVFormat ListRemoveFormats() const override;
  /// A detail takes its dittos along, and a view and its make-up each other. Answers 0 while the
  /// selection reaches into a locked view.
  int BoundaryRemove(Objects& boundary, const Objects* objects,
                     const KOVFormat* format) const override;
  int Remove(Objects& objects, const KOVFormat* format) override;

  bool IsContainerMappingActivated() const override { return true; }

 protected:
  virtual const KOVFormat* GetNativeCCPFormat() const = 0;
  /// Takes out of a full boundary what the format must not carry.
  virtual HRESULT PostBoundaryExtractFilter(Objects& boundary, const KOVFormat* format) const = 0;
  /// Has the first go at every paste into a document. S_FALSE leaves it to the engine.
  virtual HRESULT PasteToSpecificContainer(Objects& components, Objects* targets,
                                           const KOVFormat* format, Objects& pasted,
                                           bool& errorShown);
  /// Makes a site in the target view from one embedded object, and answers its path.
  virtual Objects ImportOLESite(Objects& components, Objects* targets, const KOVFormat* format);
  /// Lets the objects be brought up to date before they are copied.
  virtual HRESULT UpdateCCPSources(const Objects& objects, const KOVFormat* format) const;

  /// Makes the view and its sheet the current ones.
  static HRESULT ActivateTargetView(const KOVIView_var& view);
  /// The one target. An empty list receives the path of the current view.
  KOVBaseUnknown_var ExtractInitialPasteTarget(Objects& targets) const;
  static HRESULT FilterBoundary(Objects& boundary, const KOVMetaClass* kind);
  Objects PasteInView(Objects& components, const KOVBaseUnknown_var& target,
                      const KOVFormat* format, bool& errorShown);
  /// Settles the pasted components under the target, and lists the paths of those that survive.
  static HRESULT PostProcessPaste(Objects& components, const KOVISpecObject_var& target,
                                  Objects& paths);
  /// S_FALSE when the format is first already.
  static HRESULT PushFormatOnTop(const char* name, KOVListPtrKOVFormat& formats);
  static void TriggerPasteError(const KOVUnicodeString& catalog, const KOVUnicodeString& key);

 private:
  KOVListPtrKOVFormat NativeFormatAlone() const;
  bool IsNative(const KOVFormat* format) const;
  bool IsLightCCPRequired(const KOVFormat* format) const;

  HRESULT FilterComponentsToPaste(Objects& components, const Objects* targets) const;
  Objects PasteToClipboard(Objects& components, const KOVFormat& format);
  Objects PasteToDocument(Objects& components, Objects& targets, const KOVFormat& format);
  Objects PasteToApplicativeContainer(Objects& components, Objects* targets,
                                      const KOVFormat* format);
  Objects PasteByTarget(Objects& components, Objects& targets, const KOVFormat* format,
                        bool& errorShown);
  Objects PasteInKnownledgeParameterSet(Objects& components, Objects& targets,
                                        const KOVFormat* format, bool& errorShown);
  Objects PasteInAreaFill(Objects& components, Objects& targets, const KOVFormat* format,
                          bool& errorShown);
  Objects PasteInTemplate(Objects& components, const KOVBaseUnknown_var& target,
                          const KOVFormat* format, bool& errorShown);
  Objects PasteInDrawing(Objects& components, const KOVBaseUnknown_var& target,
                         const KOVFormat* format, bool& errorShown);
  Objects PasteInSheet(Objects& components, const KOVBaseUnknown_var& target,
                       const KOVFormat* format, bool& errorShown);
  Objects PasteInCopyView(Objects& components, const KOVBaseUnknown_var& target,
                          const KOVFormat* format, bool& errorShown);
  Objects PasteUnderView(const Objects& components, const KOVBaseUnknown_var& target,
                         const KOVIView_var& view, bool acceptSubSketches, const KOVFormat* format,
                         bool& errorShown);
  Objects PasteAt(Objects components, const KOVBaseUnknown_var& target, const KOVFormat* format);
  static Objects Refuse(const char* catalog, const char* key, bool& errorShown);
  static Objects RefuseLockedView(bool& errorShown);
  static HRESULT CheckDetailDittoCycle(const Objects& objects, const KOVI2DDetail_var& detail,
                                       bool& cycle);

  static KOVBaseUnknown_var FindViewFromContext(const KOVBaseUnknown_var& target);
  Objects ImportOleSiteImpl(const KOVISpecObject_var& source, const KOVIView_var& view,
                            const KOVFormat* format);
  Objects ImportY1Data(Objects& components, Objects* targets, const KOVFormat* format);

  static void PostUpdateInApplicativeContainer(const KOVBaseUnknown_Associations& associations,
                                               const KOVFormat* format, const Objects* targets);
  static void PostUpdateInClipboard(const KOVBaseUnknown_Associations& associations,
                                    const KOVFormat* format);
};
