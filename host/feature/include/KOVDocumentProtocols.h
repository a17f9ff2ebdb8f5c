// What the host asks of a document as a whole. The owner of each document type answers.
#pragma once

#include "KOVDocument.h"

KOV_HANDLES(KOVIContainerOfDocument, KOVIDocRoots, KOVInPlaceSite, KOVILocalReferenceServices);

/// Tells which container of a document holds what.
class KOVIContainerOfDocument : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIContainerOfDocument, KOVBaseUnknown);

 public:
  virtual HRESULT GetFeatureContainer(KOVIContainer** container) = 0;
  virtual HRESULT GetGeometryContainer(KOVIContainer** container) = 0;
  virtual HRESULT GetBRepContainer(KOVIContainer** container) = 0;
};

/// The objects from which the host shows a document.
class KOVIDocRoots : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDocRoots, KOVBaseUnknown);

 public:
  virtual KOVListValKOVBaseUnknown_var ListRoots() = 0;
  virtual void AddRoot(const KOVBaseUnknown_var& root) = 0;
};

/// A place where an embedded object can be edited. Each operation answers 1 to agree.
class KOVInPlaceSite : public KOVBaseUnknown {
  KOV_INTERFACE(KOVInPlaceSite, KOVBaseUnknown);

 public:
  virtual int CanInPlaceActivate() = 0;
  virtual int OnInPlaceActivate() = 0;
  virtual int OnInPlaceDeactivate() = 0;
  virtual int OnUIActivate() = 0;
  virtual int OnUIDeactivate() = 0;
};

/// A site that takes one embedded object at a time, and refuses the steps that are out of turn.
class KOVExtInPlaceSite : public KOVBaseUnknown {
 public:
  int CanInPlaceActivate() const { return stage_ == Stage::Idle ? 1 : 0; }
  int OnInPlaceActivate() { return Move(Stage::Idle, Stage::InPlace); }
  int OnInPlaceDeactivate() { return Move(Stage::InPlace, Stage::Idle); }
  int OnUIActivate() { return Move(Stage::InPlace, Stage::InUse); }
  int OnUIDeactivate() { return Move(Stage::InUse, Stage::InPlace); }

 private:
  enum class Stage { Idle, InPlace, InUse };

  int Move(Stage from, Stage to) {
    if (stage_ != from) return 0;
    stage_ = to;
    return 1;
  }

  Stage stage_ = Stage::Idle;
};

/// Where a document keeps its copies of what it uses from other documents.
class KOVILocalReferenceServices : public KOVBaseUnknown {
  KOV_INTERFACE(KOVILocalReferenceServices, KOVBaseUnknown);

 public:
  /// `created` becomes 1 when this call had to make the container, and 0 otherwise.
  virtual HRESULT GetLocalReferencesCont(KOVIContainer** container, int* created) = 0;
  /// The late type of the containers that hold such a copy.
  virtual KOVString GetMirrorContType() = 0;
};
