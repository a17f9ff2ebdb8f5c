/*
 * Decides whether a drafting error is raised or handed to a display. The count of open
 * KOVXHContext frames and the innermost Display live in file-wide variables, which ThrowOrShow
 * consults.
 */
#include "KOVDrwError.h"

namespace {

int openFrames = 0;
const KOVDrwError::Display* currentDisplay = nullptr;

const KOVMsgCatalog kFeatureErrors{"DraftingFeatureErrorCatalog",
                                   {{"NothingPaste", "Nothing can be pasted here."}}};
const KOVMsgCatalog kProblems{
    "KOVDrwNotifyProblem", {{"ViewIsLockedText", "The view is locked. Unlock it to change it."}}};
const KOVMsgCatalog kDrawingErrors{
    "KOVDrwError",
    {{"KOVDrwError.ViewPasteInDetailSheet", "A view cannot be pasted into a detail sheet."},
     {"KOVDrwError.DetailPasteInDesignSheet", "A detail can only be pasted into a detail sheet."}}};

}  // namespace

KOVXHContext::KOVXHContext() { ++openFrames; }
KOVXHContext::~KOVXHContext() { --openFrames; }

// Remembers the display it replaces, so displays can nest and must be destroyed in the reverse
// order of their creation.
KOVDrwError::Display::Display(std::function<void(const KOVDrwError&)> show)
    : show_(std::move(show)), outer_(std::exchange(currentDisplay, this)) {}

KOVDrwError::Display::~Display() { currentDisplay = outer_; }

void KOVDrwError::ThrowOrShow(const KOVHere& where) {
  Setup(where.file_name(), static_cast<int>(where.line()));
  // One open frame is enough to raise, even with a display installed and a behaviour other than
  // Throw.
  if (behaviour_ == Behaviour::Throw || currentDisplay == nullptr || openFrames > 0) raise();
  currentDisplay->show_(*this);
}
