/*
 * Turns links and the objects they point to into readable text for traces and dumps.
 * DecodePLOForDebug does the central work: it joins the path, the rep instance and the target with
 * bars, and both DebugPLOLate and DumpDftLinkableObject print what it returns. The first writes to
 * the link trace when a link is read or written, the second writes a framed block through
 * KOVTrace. When a link yields no PLO, the dump falls back to printing its parts one by one. Names
 * come from an alias where the object has one, otherwise from its type.
 */
#include "KOVDfsLinksServicesDbg.h"

#include "KOVDftLinkHelpers.h"
#include "KOVDrwTraces.h"
#include "KOVEnvironment.h"
#include "KOVError.h"
#include "KOVPLMDocumentServices.h"

namespace {

constexpr std::size_t kOpeningRule = 56;
constexpr std::size_t kClosingRule = 61;

KOVUnicodeString NameOf(const KOVBaseUnknown_var& object) {
  // The raw pointer is tested first because a handle also tests false when it still holds a
  // pointer to an object that is gone. Swapping the two tests would report null handles as
  // destroyed.
  if (object.Get() == nullptr) return "NULL_OBJ";
  if (!object) return "DESTROYED_OBJ";
  if (const KOVIAlias_var alias = object) return alias->GetAlias();
  return object.Impl()->IsA();
}

// Text is appended piece by piece, so a feature name already added survives if reading the cell
// then throws.
void AppendBRepAccess(const KOVIBRepAccess_var& access, KOVUnicodeString& text) {
  try {
    if (const KOVISpecObject_var feature = access->GetFeature()) text += '|' + feature->GetName();
    if (const KOVIHVBObject_var cell = access->GetCell()) {
      text += "|Cell# " + std::to_string(cell->GetTag());
    }
  } catch (const KOVError&) {  // NOLINT(bugprone-empty-catch): a broken target is worth a dump too
  }
}

void AppendTarget(const KOVBaseUnknown_var& target, KOVUnicodeString& text) {
  // The feature test comes first, so an object that is also a BRep access is shown by its feature
  // name. A null target adds nothing.
  if (const KOVISpecObject_var feature = target) {
    text += '|' + feature->GetName();
  } else if (const KOVIBRepAccess_var access = target) {
    AppendBRepAccess(access, text);
  } else if (target) {
    text += '|' + NameOf(target);
  }
}

void PrintLine(const KOVUnicodeString& line) { KOVTrace::Write(line + '\n'); }

void PrintParts(const KOVIDftLinkableObject_var& link) {
  const KOVIPrdObject_var occurrence = link->GetProductOccurence(nullptr);
  PrintLine(occurrence ? "A product occurence : " +
                             KOVDfsLinksServicesDbg::PathAsProdInstanceName(occurrence)
                       : "...No product occurence !!!");
  const KOVIPrdRepInstance_var instance = link->GetRepInstance();
  PrintLine(instance ? "A rep instance : " + NameOf(instance) : "...No rep instance !!!");
  const KOVILinkableObject_var element = link->GetPointedElement(false);
  PrintLine(element ? "Link target : " + NameOf(element) : "...No target !!!");
}

}  // namespace

KOVUnicodeString KOVDfsLinksServicesDbg::DumpPathOfInstances(
    const KOVListValKOVIPrdObject_var& path) {
  KOVUnicodeString text;
  for (const KOVIPrdObject_var& instance : path) text += NameOf(instance) + '|';
  return text;
}

KOVUnicodeString KOVDfsLinksServicesDbg::PathAsProdInstanceName(const KOVBaseUnknown_var& object) {
  // An object without a path falls back to its alias, and one without either gives the error text,
  // so the result is never empty.
  KOVUnicodeString text = object ? DumpPathOfInstances(KOVGetPLOFactory()->GetPath(object)) : "";
  if (const KOVIAlias_var alias = object; alias && text.empty()) text = alias->GetAlias();
  return text.empty() ? "ERROR - PATH NOT COMPUTED" : text;
}

// Appends to `text` without clearing it; the callers here pass an empty string. The place is taken
// from the path, else the product instance, else the root reference. For a path A, B, a rep
// instance R and a feature F the result is "|A|B||R|F": the double bar arises because the path
// text already ends with one.
HRESULT KOVDfsLinksServicesDbg::DecodePLOForDebug(const KOVIPrdLinkableObjectMediator_var& plo,
                                                  KOVUnicodeString& text) {
  if (!plo) return E_INVALIDARG;
  if (KOVListValKOVIPrdObject_var path; SUCCEEDED(plo->GetPath(path))) {
    text += '|' + DumpPathOfInstances(path);
  } else if (const KOVIPrdObject_var product = plo->GetProductInstance()) {
    text += '|' + NameOf(product);
  } else if (const KOVIPrdObject_var root = plo->GetRootReference()) {
    text += '|' + NameOf(root);
  }
  if (const KOVIPrdRepInstance_var instance = plo->GetRepInstance()) text += '|' + NameOf(instance);
  AppendTarget(plo->GetTarget(), text);
  return text.empty() ? E_FAIL : S_OK;
}

HRESULT KOVDfsLinksServicesDbg::DebugPLOLate(const KOVIPrdLinkableObjectMediator_var& plo,
                                             const KOVISpecAttrAccess_var& access,
                                             const KOVISpecAttrKey_var& key, int writing) {
  if (!plo || !access || !key) return E_INVALIDARG;
  const KOVISpecObject_var feature = access;
  if (!feature) return E_FAIL;
  // The place is traced before decoding, so the trace names the feature and key even when the PLO
  // cannot be decoded.
  linkTrace.Print(
      writing != 0 ? "DRW_PLO_DEBUG: Writing PLO in %s" : "DRW_PLO_DEBUG: Reading PLO from %s",
      PlaceOf(feature, key));

  KOVUnicodeString text;
  if (FAILED(DecodePLOForDebug(plo, text))) {
    linkTrace.Print(" ! WARNING ! Can NOT decode path !!!\n");
    return E_FAIL;
  }
  linkTrace.Print(" Target is :%s\n", text);
  return S_OK;
}

HRESULT KOVDfsLinksServicesDbg::DumpDftLinkableObject(const KOVIDftLinkableObject_var& link) {
  if (!link) return E_INVALIDARG;
  // When this check fails nothing is printed, yet the call still reports success.
  if (!KOVDevelopmentStage()) return S_OK;

  PrintLine(KOVUnicodeString(kOpeningRule, '>'));
  PrintLine("- Dumping KOVIDftLinkableObject contents :");
  if (const KOVIPrdLinkableObjectMediator_var plo = link->GetPLO(nullptr)) {
    KOVUnicodeString text;
    // A PLO that exists but cannot be decoded prints no line of its own; the parts are listed only
    // when there is no PLO at all.
    if (SUCCEEDED(DecodePLOForDebug(plo, text))) PrintLine("A Plo to target : " + text);
  } else {
    PrintLine("...PLO could not be computed !!! ");
    PrintParts(link);
  }
  PrintLine(KOVUnicodeString(kClosingRule, '<'));
  return S_OK;
}
