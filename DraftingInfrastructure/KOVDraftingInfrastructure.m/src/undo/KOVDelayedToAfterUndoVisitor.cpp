/*
 * Forwards visits to an inner visitor at once, while EndVisit only subscribes to the document's
 * AfterUndo event; the inner EndVisit runs in OnAfterUndo. The field subscription_ is nonzero
 * while that event is awaited.
 */
#include "KOVDelayedToAfterUndoVisitor.h"

#include "ties/KOVIUndoVisitor.h"

/// Holds an object on behalf of KOVCleaner.
class KOVReleaseOnTransEnd : public KOVNotification {
  KOV_CLASS(KOVReleaseOnTransEnd, KOVNotification, Component, "KOVNull");

 public:
  explicit KOVReleaseOnTransEnd(KOVBaseUnknown_var held) : held_(std::move(held)) {}

 private:
  KOVBaseUnknown_var held_;
};

KOVDelayedToAfterUndoVisitor::KOVDelayedToAfterUndoVisitor(KOVIUndoVisitor_var inner,
                                                           const KOVBaseUnknown_var& container)
    : inner_(std::move(inner)), container_(container) {
  Present(inner_, "");
  Present(container, "");
}

HRESULT KOVDelayedToAfterUndoVisitor::Visit(KOVBaseUnknown* object) {
  if (!Present(object, "") || !Present(inner_, "")) return E_UNEXPECTED;
  const HRESULT status = inner_->Visit(object);
  // Only reports; the inner status is returned unchanged.
  Succeeded(status, "Internal error");
  return status;
}

HRESULT KOVDelayedToAfterUndoVisitor::EndVisit() {
  // A second call while the event is awaited must not subscribe again, or the inner visitor could
  // be ended twice.
  if (subscription_ != 0) return S_OK;
  const KOVILinkableObject_var container = container_.Lock();
  if (!Present(container)) return E_UNEXPECTED;
  const KOVIDocEvents_var events = container->GetDocument();
  if (!Present(events)) return E_UNEXPECTED;
  // The subscription holds this visitor, which the host lets go of before the event comes.
  subscription_ = AddCallback(
      this, events->GetPublisher(), KOVIDocEvents::AfterUndo(),
      [this, held = KOVBaseUnknown_var(this)](const KOVEvent& event) mutable {
        OnAfterUndo(event);
        // The reference moves on to KOVCleaner, so the visitor is not destroyed while its own
        // callback still runs.
        KOVCleaner::DeleteOnTransactionEnd(KOVNew<KOVReleaseOnTransEnd>(std::move(held)));
      });
  return S_OK;
}

void KOVDelayedToAfterUndoVisitor::OnAfterUndo(const KOVEvent& event) {
  if (Present(inner_, "")) inner_->EndVisit();
  // Cleared as it is removed, so the subscription serves one event and a later EndVisit can
  // subscribe anew.
  RemoveCallback(event.publisher, std::exchange(subscription_, 0));
}

KOV_REGISTER_TIE(KOVIUndoVisitor, KOVDelayedToAfterUndoVisitor);
