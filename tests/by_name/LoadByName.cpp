// A client that does not link the library: the host loads it by name.
#include <cstdio>

#include "KOVDocumentProtocols.h"
#include "KOVDrwContainers.h"
#include "KOVEnvironment.h"

int main() {
  int failures = 0;
  auto expect = [&](bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "Failure %d: expected that %s\n", ++failures, what);
  };
  // Turns a logged message into a failure. The lambda refers to locals of main, so the redirection
  // is taken back before main returns.
  KOVErrorLog::Redirect([&](std::string_view) { expect(false, "nothing is logged"); });

  // Shows that the interface is missing at first, so that its presence later is due to the load.
  expect(!Is<KOVIContainerOfDocument>(KOVDocument::New("KOVDrawing")), "the library is not loaded");
  expect(KOVLoadLibrary("KOVDraftingInfrastructure") == S_OK, "the library loads");

  KOVBaseUnknown_WR closed;
  if (const KOVIContainerOfDocument_var document = KOVDocument::New("KOVDrawing")) {
    KOVIContainer_var features;
    KOVIContainer_var geometry;
    KOVIContainer_var companion;
    document->GetFeatureContainer(features.Out());
    document->GetGeometryContainer(geometry.Out());
    expect(IsKindOf(features, "KOVDrwCont"), "the features lie in the drafting container");
    KOVIDrwAccessContainer_var(features)->GetHVBContainer(companion.Id(), companion.Out());
    expect(IsKindOf(geometry, "HVBGeom") && companion == geometry, "both ways reach the geometry");
    // Outlives the handles of this block without keeping the document open, so that the check
    // after the block can see whether it closed.
    closed = features;
  } else {
    expect(false, "a drawing document names its containers");
  }
  expect(!closed.Lock(), "the document closes with its last handle");

  KOVErrorLog::Redirect({});
  // The number of failures is the exit code, so 0 means success.
  return failures;
}
