/*
 * Finds the publisher that serves as root of a container's parameters and remembers it by a
 * reference that must be locked before use. Once that lock fails, the search runs again.
 */
#include "KOVDifTemplate.h"
#include "KOVDrawingModel.h"
#include "ties/KOVILiteralsRoot.h"

/// The parameters of a drafting container hang from its one drawing, or else its one template.
class KOVDrwLiteralsRoot : public KOVBaseUnknown {
  KOV_CLASS(KOVDrwLiteralsRoot, KOVBaseUnknown, DataExtension, "KOVDrwCont");

 public:
  KOVIParmPublisher_var GetRootPublisher() {
    if (KOVIParmPublisher_var known = root_.Lock()) return known;
    const KOVIContainer_var container = GetImpl();
    if (!container) {
      Report("Corrupted container");
      return nullptr;
    }
    for (const char* kind : {KOVIDrawing::ClassName(), KOVIDifTemplateLibraryAccess::ClassName()}) {
      const KOVListValKOVBaseUnknown_var candidates = container->ListMembers(kind);
      // A kind counts only with exactly one member: two drawings send the search on to templates.
      // The list counts from 1.
      if (candidates.Size() != 1) continue;
      KOVIParmPublisher_var root = candidates[1];
      root_ = root;
      return root;
    }
    return nullptr;
  }

  KOVString GetContextName() { return "DrawingContext"; }

 private:
  KOVBaseUnknown_WR root_;
};

KOV_REGISTER_TIE(KOVILiteralsRoot, KOVDrwLiteralsRoot);
