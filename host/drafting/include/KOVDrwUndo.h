// Those who take part in the undo of a drafting container.
#pragma once

#include "KOVUndo.h"

KOV_HANDLES(KOVIDrwUndoRedo, KOVIDrwContInfraUIAppUndo);

/// Answered by the drafting features that want to know that they were undone or redone.
class KOVIDrwUndoRedo : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwUndoRedo, KOVBaseUnknown);

 public:
  virtual void OnUndoRedo() = 0;
};

/// Answered by the drafting containers, for their user interface.
class KOVIDrwContInfraUIAppUndo : public KOVIAbstractApplicativeUndo {
  KOV_INTERFACE(KOVIDrwContInfraUIAppUndo, KOVIAbstractApplicativeUndo);
};

// In this host a sketch tells its plug of a replay, and sketches and sheets have themselves
// displayed anew. The journal restores all the rest, so no feature answers the other interfaces.

class KOVISketchCompAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVISketchCompAppUndo, KOVIAppUndoParticipant);
};

class KOVISketchCompAppUndoActor : public KOVIAppUndoActor {
  KOV_INTERFACE(KOVISketchCompAppUndoActor, KOVIAppUndoActor);
};

class KOVISketchVisuAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVISketchVisuAppUndo, KOVIAppUndoParticipant);
};

class KOVISketchVisuAppUndoActor : public KOVIAppUndoActor {
  KOV_INTERFACE(KOVISketchVisuAppUndoActor, KOVIAppUndoActor);
};

class KOVIDetailElemVisuAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVIDetailElemVisuAppUndo, KOVIAppUndoParticipant);
};

class KOVIPatternMappingTableVisuAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVIPatternMappingTableVisuAppUndo, KOVIAppUndoParticipant);
};

class KOVIDrwCalloutVisuAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVIDrwCalloutVisuAppUndo, KOVIAppUndoParticipant);
};

class KOVIDrwFormatVisuAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVIDrwFormatVisuAppUndo, KOVIAppUndoParticipant);
};

class KOVIDftCacheCompAppUndo : public KOVIAppUndoParticipant {
  KOV_INTERFACE(KOVIDftCacheCompAppUndo, KOVIAppUndoParticipant);
};
