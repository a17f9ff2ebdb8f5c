/*
 * Makes and runs the drawing root, whose child list and "CurrentSheet" link are the state shared
 * by all the classes here. CreateDrawing builds the root, installs the standard and asks the
 * sheets container for a first sheet. The container has the sheet factory create it, and the
 * factory's AppendSheet comes back to the container's AddSheet, which enters it in the list. The
 * adapter answers queries on that list, guards changes to it and finds free view letters.
 */
#include "KOVDrawingAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVDftReorder.h"
#include "KOVDftStandard.h"
#include "KOVDftViewName.h"
#include "KOVDrwUpdate.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVQntParameters.h"
#include "KOVSheetAdapter.h"
#include "KOVSheetNumbers.h"
#include "ties/KOVIDbiSheetsContainer.h"
#include "ties/KOVIDibSheetsContainerModification.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

constexpr KOVAttr kChildren = KOVSheetNumbers::kChildren;
constexpr KOVAttr kCurrentSheet = "CurrentSheet";

class KOVSheetPageManagerExt : public KOVISheetPageManager {
  KOV_CLASS(KOVSheetPageManagerExt, KOVISheetPageManager, CachedExtension, "DrwRootBase");

 public:
  HRESULT RemoveSheet(const KOVISheet_var& /*sheet*/, int /*mode*/) override {
    const KOVIDrawing_var drawing = this;
    if (!drawing) return E_FAIL;
    // Goes out before a replacement is chosen, so a handler can find the drawing without a current
    // sheet.
    KOVPublish(this, kPageRemoved);
    // If there still is a current sheet, some other sheet was removed and the user's place is
    // kept.
    if (drawing->GetCurrentSheet()) return S_OK;
    for (const KOVISpecObject_var& sheet : drawing->GetSheetList()) {
      // A hidden sheet never becomes the replacement. If only hidden ones are left, the drawing
      // has no current sheet and the result is still S_OK.
      if (KOVDibPrivateSheetServices::IsAHiddenSheet(sheet)) continue;
      drawing->SetCurrentSheet(sheet);
      break;
    }
    return S_OK;
  }

  HRESULT SetCurrentSheet(const KOVISheet_var& sheet) override {
    return Announce(sheet, kPageShown);
  }

  HRESULT RenameSheet(const KOVISheet_var& sheet, const KOVUnicodeString& /*name*/) override {
    return Announce(sheet, kPageRenamed);
  }

 private:
  HRESULT Announce(const KOVISheet_var& sheet, const char* event) {
    // Refuses sheets of another drawing, since the event is published on this root and would
    // concern the wrong one.
    if (!sheet || sheet->GetDrawing() != this) return E_INVALIDARG;
    KOVPublish(this, event);
    return S_OK;
  }
};

class KOVSheetsContainerExt : public KOVBaseUnknown {
  KOV_CLASS(KOVSheetsContainerExt, KOVBaseUnknown, CachedExtension, "DrwRootBase");

 public:
  KOVISheet_var NewSheet() { return New(&KOVIDbiSheetFactory::CreateSheet); }
  KOVISheet_var NewDetailSheet() { return New(&KOVIDbiSheetFactory::CreateDetailSheet); }

  HRESULT AddSheet(const KOVBaseUnknown_var& sheet) {
    const KOVFeature_var feature = sheet;
    if (!Is<KOVISheet>(sheet) || !feature) return E_INVALIDARG;
    return KOVSheetNumbers::Append(KOVFeature::Of(this), feature);
  }

  HRESULT RemoveSheet(const KOVBaseUnknown_var& sheet) {
    const LifeCycleObject_var lifeCycle = sheet;
    // Position 0 means that the sheet is not in this root's list.
    if (!lifeCycle || KOVFeature::Of(this).GetPosition(kChildren, sheet) == 0) return E_INVALIDARG;
    lifeCycle->remove();
    // The handle shows whether remove() took effect: if it still answers, the sheet is there and
    // the call has failed.
    return sheet ? E_FAIL : S_OK;
  }

 private:
  // The two public methods differ only in the factory method passed in here. The sheet is created,
  // appended and then formatted, so it already belongs to the drawing when the default format is
  // applied. The outcome of the formatting does not change what is returned.
  KOVISheet_var New(HRESULT (KOVIDbiSheetFactory::*create)(KOVISheet_var&)) {
    const KOVIDbiSheetFactory_var factory = this;
    KOVISheet_var sheet;
    if (!factory || FAILED((*factory.*create)(sheet)) || FAILED(factory->AppendSheet(sheet))) {
      return nullptr;
    }
    KOVSheetNumbers::Keeping(KOVFeature::Of(this), KOVFeature::Of(sheet.Get()),
                             [&] { return KOVDftStandardToolbox::ApplyDefaultFormat(sheet); });
    return sheet;
  }
};

// 1 is "A", 26 is "Z", 27 is "AA".
KOVUnicodeString Letters(int number) {
  KOVUnicodeString letters;
  // There is no digit for zero, hence the two subtractions of 1. For 28, 27 % 26 is 1 and gives
  // "B"; 27 / 26 leaves 1, which puts "A" in front: "AB". A number of 0 or less gives empty text.
  for (; number > 0; number = (number - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (number - 1) % 26));
  }
  return letters;
}

}  // namespace

KOV_REGISTER_BOA(KOVISheetPageManager, KOVSheetPageManagerExt);
KOV_REGISTER_TIE(KOVIDbiSheetsContainer, KOVSheetsContainerExt);
KOV_REGISTER_TIE(KOVIDibSheetsContainerModification, KOVSheetsContainerExt);

KOVIDrawing_var KOVDftModelToolbox::CreateDrawing(const KOVIContainer_var& container,
                                                  const KOVUnicodeString& standard) {
  // Keeps a container to a single drawing.
  if (FindDrawing(container)) return nullptr;
  const KOVFeature_var root = KOVFeature::Create("DrwDrawing", container);
  if (!root) return nullptr;
  root->SetString(KOVFeature::kName, "Drawing");
  const KOVIDrawing_var drawing = root;
  const KOVIDbiSheetsContainer_var sheets = root;
  // The standard comes before the first sheet, because NewSheet applies the default format as it
  // makes one.
  if (drawing && sheets && SUCCEEDED(KOVDftStandardToolbox::InstallStandard(root, standard))) {
    drawing->SetCurrentSheet(sheets->NewSheet());
    // NewSheet may have given null, and SetCurrentSheet returns no status, so reading the current
    // sheet back covers the failure of either.
    if (drawing->GetCurrentSheet()) return drawing;
  }
  // A half-built root must not stay behind: FindDrawing could find it, and the next attempt would
  // be refused.
  root->Erase();
  return nullptr;
}

HRESULT KOVDbiSheetFactoryAdapter::AppendSheet(const KOVISheet_var& sheet) {
  const KOVIDibSheetsContainerModification_var sheets = this;
  return sheets ? sheets->AddSheet(sheet) : E_FAIL;
}

HRESULT KOVDbiSheetFactoryAdapter::AppendPrivateSheet(const KOVISheet_var& sheet) {
  const HRESULT status = AppendSheet(sheet);
  // The flag is set only on a sheet that has been appended; a failed append is returned as it is.
  return FAILED(status) ? status : KOVFeature_var(sheet)->SetBoolean("Hidden", true);
}

KOVUnicodeString KOVDbiSheetFactoryAdapter::FreeSheetName(const KOVIDrawing_var& drawing) {
  return KOVUnicodeString(KOVSheetNumbers::kPrefix) +
         std::to_string(KOVSheetNumbers::Free(drawing));
}

HRESULT KOVDbiSheetFactoryAdapter::InitSheetProperties(const KOVISheet_var& sheet) {
  const KOVFeature_var feature = sheet;
  const KOVIDrawing_var drawing = this;
  const KOVIDbiViewFactory_var views = sheet;
  const KOVIQntParmFactory_var parameters = KOVFeature::Of(this).Container();
  // Everything needed is checked before the first write, so a missing interface leaves the sheet
  // unchanged.
  if (!feature || !drawing || !views || !parameters) return E_FAIL;

  feature->SetSpecObject(Keys::GetKeySheetAlias(),
                         parameters->CreateString("Name", FreeSheetName(drawing)));
  feature->SetSpecObject(Keys::GetKeySheetScale(), parameters->CreateReal("Scale", 1));
  for (KOVDrwViewType type : {KOVDrwViewType::Main, KOVDrwViewType::Background}) {
    KOVBaseUnknown_var view;
    if (FAILED(views->CreateViewModel(type, view)) || FAILED(views->AppendView(view)))
      return E_FAIL;
  }
  // Follows the loop because the main view must be in the sheet before it can be made current.
  sheet->SetCurrentView(sheet->GetMainView());
  return S_OK;
}

KOVAttr KOVDrawingAdapter::ChildListKey() const { return kChildren; }

void KOVDrawingAdapter::remove(int closing) {
  // The root goes only when the document closes; with closing 0 the call does nothing.
  if (closing != 0) KOVSpecDescendantsExt::remove(closing);
}

void KOVDrawingAdapter::Remove(const KOVBaseUnknown_var& component, int closing) {
  // Only sheets directly below this root take the dispatched removal. Other direct children go to
  // the base class.
  if (Is<KOVISheet>(component) && GetPosition(component) > 0) {
    DoDispatchRemoveSheet(component, closing);
    return;
  }
  // What lies deeper is its own father's to remove, who knows what must go with it.
  const KOVFeature_var feature = component;
  if (feature && IsEqual(feature->Father())) KOVSpecDescendantsExt::Remove(component, closing);
}

int KOVDrawingAdapter::Update(const KOVBaseUnknown_var& domain) {
  return KOVDrwUpdateToolbox::UpdateDrawing(this, domain);
}

void KOVDrawingAdapter::GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children) {
  // A child that the hook holds back hides all below it.
  KOVAppendAllBelow(this, type, children, [this](const KOVBaseUnknown_var& child) {
    // While the hook is enabled, only children that pass IsNotHlrView are let through; while it is
    // off, none is held back.
    return !IsHookEnabled() || IsNotHlrView(child);
  });
}

KOVUnicodeString KOVDrawingAdapter::GetAlias() {
  KOVUnicodeString name = GetRootName();
  return name.empty() ? GetDisplayName() : name;
}

KOVUnicodeString KOVDrawingAdapter::GetComment() {
  return KOVFeature::Of(this).GetString("Comment");
}

KOVUnicodeString KOVDrawingAdapter::GetResponsible() {
  return KOVFeature::Of(this).GetString("Responsible");
}

void KOVDrawingAdapter::SetComment(const KOVUnicodeString& comment) {
  KOVFeature::Of(this).SetString("Comment", comment);
}

void KOVDrawingAdapter::SetResponsible(const KOVUnicodeString& responsible) {
  KOVFeature::Of(this).SetString("Responsible", responsible);
}

KOVListValKOVISpecObject_var KOVDrawingAdapter::GetSheetList() {
  KOVListValKOVISpecObject_var sheets;
  // Asks for the common base type, so sheets of drawings and of layouts are both found. Hidden
  // sheets are not filtered out here; RemoveSheet skips them itself.
  GetDirectChildren("DrwSheetBase", sheets);
  sheets.RemoveValue(nullptr);
  return sheets;
}

HRESULT KOVDrawingAdapter::ValidateSheetOrder(const KOVListValKOVISpecObject_var& sheets) {
  // The order has to name every sheet of GetSheetList exactly once; a partial list is refused.
  return KOVDftReorderToolbox::IsPermutation(sheets, GetSheetList()) ? S_OK : E_FAIL;
}

HRESULT KOVDrawingAdapter::ReorderSheets(const KOVListValKOVISpecObject_var& sheets) {
  if (FAILED(ValidateSheetOrder(sheets))) return E_FAIL;
  // The sheets go before the root's other children, which keep their order.
  return KOVFeature::Of(this).SetListOrder(ChildListKey(), sheets);
}

KOVISheet_var KOVDrawingAdapter::GetCurrentSheet() {
  return KOVFeature::Of(this).Target(kCurrentSheet);
}

void KOVDrawingAdapter::SetCurrentSheet(const KOVISheet_var& sheet) {
  // A sheet that is no direct child, or is current already, is ignored without a dispatch. A
  // caller that needs to know reads GetCurrentSheet afterwards.
  if (GetPosition(sheet) == 0 || sheet == GetCurrentSheet()) return;
  KOVFeature& root = KOVFeature::Of(this);
  KOVSheetNumbers::Keeping(root, [&] { return root.SetSpecObject(kCurrentSheet, sheet); });
  // Dispatched after the link is set, so that receivers already find the new sheet as current.
  DoDispatchSetCurrentSheet(sheet);
}

// Covers the views of all sheets. A null view leaves out nobody, which is how
// GetFirstFreeViewIdent gets the complete list.
KOVListValKOVUnicodeString KOVDrawingAdapter::ViewNamesExcept(const KOVIView_var& view) {
  KOVListValKOVUnicodeString names;
  for (const KOVISheet_var& sheet : ListOf<KOVISheet>(GetSheetList())) {
    for (const KOVISpecObject_var& other : sheet->GetViewList()) {
      if (other != view) names.Append(KOVAliasOf(other));
    }
  }
  return names;
}

KOVUnicodeString KOVDrawingAdapter::GetFirstFreeViewIdent() {
  std::unordered_set<KOVUnicodeString> taken;
  for (const KOVUnicodeString& name : ViewNamesExcept(nullptr)) {
    // Takes what follows the last space or hyphen: "Section view A" gives "A". In a name with
    // neither, find_last_of returns npos, npos + 1 wraps to 0 and the whole name is taken.
    taken.insert(name.substr(name.find_last_of(" -") + 1));
  }
  // A view keeps its letter under a name of the user's.
  const KOVIContainer_var container = KOVFeature::Of(this).Container();
  for (const KOVIViewName_var name : container->ListMembers(KOVIViewName::ClassName())) {
    taken.insert(name->GetIdent());
  }
  // Gaps are filled first: with A, B and D taken, the result is C.
  int number = 1;
  while (taken.contains(Letters(number))) ++number;
  return Letters(number);
}

bool KOVDrawingAdapter::ExistingViewName(const KOVIView_var& view, const KOVUnicodeString& name) {
  // The view itself is left out, so keeping its present name is no conflict.
  return ViewNamesExcept(view).Locate(name) > 0;
}
