// What the files of the library and catalog toolboxes share.
#pragma once

#include <optional>

#include "KOVDbiLibraryImportContext.h"
#include "KOVDetails.h"
#include "KOVDrawingModel.h"

namespace library {

using Objects = KOVListValKOVBaseUnknown_var;
using Context = KOVDbiLibraryImportContext;

// Reading drawings

bool IsDetailSheet(const KOVISheet_var& sheet);
/// Adds the main objects that drawings, detail sheets and main objects stand for.
HRESULT CollectCandidates(const Objects& inputs, KOVObjectSet& candidates);
/// The components of the main view's dress-up that are made for catalogs, then the details.
HRESULT ListSheetDetails(const KOVISheet_var& sheet, Objects& details);
/// The two halves of that list, each appended.
HRESULT ListCatalogAnnotations(const KOVIView_var& mainView, Objects& annotations);
void ListFreeViews(const KOVISheet_var& sheet, Objects& views);
KOVList<KOVI2DDitto_var> ListDittosInFeatureList(const KOVBaseUnknown_var& item);

bool IsInMirrorContainer(const KOVISpecObject_var& detail);
/// The detail that a copy in a mirror container goes back to, or null when that is gone. Any other
/// detail is its own.
KOVBaseUnknown_var ResolveMirrorDetail(KOVBaseUnknown_var detail);
/// Records what each detail shows, and adds the details so reached, level by level.
void CollectDependencies(Context& context, KOVObjectSet& details);

KOVUnicodeString GetAliasName(const KOVBaseUnknown_var& item, bool withClassName);
/// Both log an assertion when they find none; `noStandard` is its detail for an element that gives
/// no standard.
std::optional<KOVUnicodeString> PhysicalIdOf(const KOVIPLMComponent_var& component);
std::optional<KOVUnicodeString> StandardNameOf(const KOVBaseUnknown_var& element,
                                               const char* noStandard = "");

// Changing them

/// The external copy of a detail in the document of `target`, or null.
KOVBaseUnknown_var CopyDetailInto(const KOVBaseUnknown_var& target,
                                  const KOVBaseUnknown_var& detail);
/// Makes a ditto show a detail of its own document. A failure is only logged.
void Repoint(const KOVI2DDitto_var& ditto, const KOVBaseUnknown_var& detail);

// Importing

struct Imported {
  KOVBaseUnknown_var source;
  KOVBaseUnknown_var component;
};

/// See KOVDbiLibraryToolbox::CreatePLMTemplateFromFeatures. The context brings the standard.
HRESULT CreateTemplates(Context& context, const Objects& features, KOVOmbLifeCycleRootsBag& bag,
                        Objects& templates);
HRESULT StoreThumbnails(const std::vector<Imported>& templates);

}  // namespace library
