// What cut and paste need to know of a drawing, and tell it.
#pragma once

#include "KOVDrawingModel.h"
#include "KOVFormat.h"
#include "KOVPathElement.h"

KOV_HANDLES(KOVIOwner, KOVIGenDrwDelete, KOVIDftRuntimeInit, KOVIDftPasteY1, KOVIRedrawEvent);

class KOVDbiProtectedServices {
 public:
  /// The current view of the current sheet of the drawing that a container, feature or path is in.
  static KOVIView_var FindCurrentView(const KOVBaseUnknown_var& object);

  /// The path down to a feature; null for anything else.
  static KOVPathElement_var KOVCreatePathElem(const KOVBaseUnknown_var& feature);

  /// What answers `I` nearest to the leaf of a path. Any other object is asked itself.
  template <class I>
  static KOVHandle<I> SearchInterface(const KOVBaseUnknown_var& object) {
    const KOVPathElement_var path = object;
    return path ? path->Find<I>() : KOVHandle<I>(object);
  }

  /// Makes the events of a feature climb through its father.
  static void KOVDoVisuConnections(const KOVBaseUnknown_var& feature);
};

/// The aliases along a path, for traces.
KOVUnicodeString __KOVDbiDumpPathElement(const KOVPathElement_var& path);

class KOVDfsViewActivationToolbox {
 public:
  enum class Mode { Display = 1 };
  enum class State { Inactive = 1, Active = 2 };

  /// Makes the view its sheet's current one, or hands that over to the main view, and shows it.
  static HRESULT SetActivationState(const KOVIView_var& view, Mode mode, State state);
};

class KOVSkmRestrictedServices {
 public:
  /// Whether the sketcher can still edit around a pasted feature: E_FAIL during an undo or redo.
  static HRESULT StartPostProcessPaste(const KOVBaseUnknown_var& pasted);
};

/// Answered by every sketch.
class KOVIRedrawEvent : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIRedrawEvent, KOVBaseUnknown);

 public:
  virtual void Redraw() = 0;
};

/// Answered by the features that an application, and not the user, has made.
class KOVIOwner : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOwner, KOVBaseUnknown);

 public:
  /// "GenDrw" for generated geometry.
  virtual KOVUnicodeString GetOwnerIdentifier() const = 0;
};

class KOVIGenDrwDelete : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIGenDrwDelete, KOVBaseUnknown);

 public:
  /// Deletes generated geometry, which the next generation makes again.
  virtual HRESULT Delete(bool notifyViewers) = 0;
};

/// Answered by the features whose copy has to take stock of its new document, once it is filled.
class KOVIDftRuntimeInit : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftRuntimeInit, KOVBaseUnknown);

 public:
  virtual HRESULT RuntimeInit() = 0;
};

/// Answered by the drafting containers that can take in entities of the older document generation.
class KOVIDftPasteY1 : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftPasteY1, KOVBaseUnknown);

 public:
  virtual KOVListValKOVBaseUnknown_var Paste(const KOVListValKOVBaseUnknown_var& entities,
                                             const KOVListValKOVBaseUnknown_var* targets,
                                             const KOVFormat* format) = 0;
};
