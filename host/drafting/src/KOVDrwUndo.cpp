/*
 * Ties sketches, sheets and drawing containers to undo and redo. Around a replay, the sketch
 * extension passes the before and after calls to the application plug, while the display
 * extensions dispatch a modification once the replay is over. The container extension hands out
 * visitors that have been given nothing to visit.
 */
#include "KOVDrwUndo.h"

#include "KOVModelEvents.h"
#include "KOVSketch.h"
#include "ties/KOVIDrwFormatVisuAppUndo.h"
#include "ties/KOVISketchCompAppUndo.h"
#include "ties/KOVISketchCompAppUndoActor.h"
#include "ties/KOVISketchVisuAppUndo.h"

namespace {

class KOVSketchCompUndo : public KOVBaseUnknown {
  KOV_CLASS(KOVSketchCompUndo, KOVBaseUnknown, CachedExtension, "Sketch");

 public:
  void BeforeReplay() { Tell(&KOVISketchApplPlug::BeforeUndoRedo); }
  void AfterReplay() { Tell(&KOVISketchApplPlug::AfterUndoRedo); }

 private:
  // Both calls share one guard: without a plug, or with one whose UsedCB is false, nothing is
  // called. The plug's result is dropped, so a replay does not hear of a failure.
  void Tell(HRESULT (KOVISketchApplPlug::*operation)()) {
    const KOVISketchApplPlug_var plug = GetImpl();
    if (plug && plug->UsedCB()) (*plug.*operation)();
  }
};

class KOVRedisplayAfterUndo : public KOVBaseUnknown {
 public:
  void AfterReplay() {
    KOVModify modified(this);
    // An object without model events is passed over silently.
    if (const KOVIModelEvents_var events = GetImpl()) events->Dispatch(modified);
  }
};

class KOVSketchVisuUndo : public KOVRedisplayAfterUndo {
  KOV_CLASS(KOVSketchVisuUndo, KOVBaseUnknown, CachedExtension, "Sketch");
};

class KOVSheetVisuUndo : public KOVRedisplayAfterUndo {
  KOV_CLASS(KOVSheetVisuUndo, KOVBaseUnknown, CachedExtension, "DrwSheetBase");
};

/// A host without windows has no user interface to restore.
class KOVDrwContUIUndo : public KOVIDrwContInfraUIAppUndo {
  KOV_CLASS(KOVDrwContUIUndo, KOVIDrwContInfraUIAppUndo, CachedExtension, "KOVDrwCont",
            "KOV2DLCont");

 public:
  HRESULT GetVisitorForAbort(KOVIUndoVisitor** visitor, int /*transaction*/) override {
    return HandOut(KOVNew<KOVCompositeVisitor>(), visitor);
  }
  HRESULT GetVisitorForRedo(KOVIUndoVisitor** visitor, int transaction) override {
    return GetVisitorForAbort(visitor, transaction);
  }
  // S_FALSE still counts as success under SUCCEEDED, so having nothing to commit or forget is no
  // error.
  HRESULT CommitTransaction(int /*from*/, int /*to*/) override { return S_FALSE; }
  HRESULT ForgetTransaction(int /*transaction*/) override { return S_FALSE; }
};

}  // namespace

// One class answers both sketch interfaces.
KOV_REGISTER_TIE(KOVISketchCompAppUndo, KOVSketchCompUndo);
KOV_REGISTER_TIE(KOVISketchCompAppUndoActor, KOVSketchCompUndo);
KOV_REGISTER_TIE(KOVISketchVisuAppUndo, KOVSketchVisuUndo);
KOV_REGISTER_TIE(KOVIDrwFormatVisuAppUndo, KOVSheetVisuUndo);
KOV_REGISTER_BOA(KOVIDrwContInfraUIAppUndo, KOVDrwContUIUndo);
