/*
 * Implements a drafting sheet on the attributes of its feature: views and their make-ups sit in
 * two lists of children, while the scale and the name are parameters that the sheet points to.
 * Adding a bare view first finds or creates its make-up and then takes the same path as adding a
 * make-up. Removing either one takes away both. Changes made here to the list of views end by
 * telling the listeners, once the sheet is in its new state. Renames run through KOVSheetNumbers,
 * so that the numbers counted for a drawing can follow them.
 */
#include "KOVSheetAdapter.h"

#include "KOVDftModelToolbox.h"
#include "KOVDftReorder.h"
#include "KOVDrwUpdate.h"
#include "KOVDrwViewLink.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVQntParameters.h"
#include "KOVSheetNumbers.h"

namespace {

using Keys = KOVKeySetDraftCatalog;

constexpr KOVAttr kViews = Keys::GetKeySheetViewList();
// A view and its make-up are both children of the sheet, filed under different keys; Remove tells
// them apart by that key.
constexpr KOVAttr kMakeUps = "MakeUpList";
constexpr KOVAttr kCurrentView = "CurrentView";

KOVIView_var ViewOf(const KOVFeature_var& makeUp) {
  return makeUp ? makeUp->Target(Keys::GetKeyViewMakeUpView()) : nullptr;
}

HRESULT HandOutMakeUp(const KOVIView_var& view, KOVIDftViewMakeUp** makeUp) {
  return HandOut(KOVDftModelToolbox::FindMakeup(view), makeUp);
}

// The name is the value of a parameter that the sheet points to. A missing parameter or value
// gives an empty string.
KOVUnicodeString NameOf(const KOVFeature& sheet) {
  const KOVIQntParm_var name = sheet.Target(Keys::GetKeySheetAlias());
  const KOVIValue_var value = name ? name->Value() : nullptr;
  return value ? value->AsString() : KOVUnicodeString();
}

}  // namespace

KOVUnicodeString KOVSheetAdapter::GetDisplayName() const {
  const KOVFeature& sheet = KOVFeature::Of(this);
  if (!sheet.HasValue(Keys::GetKeySheetAlias())) return KOVSpecObjectExt::GetDisplayName();
  int former = 0;
  UseFormerAliasNaming(former);
  // A detail sheet named "Sheet.2" shows as "Sheet.2 (Detail)", unless the former naming is in
  // use. GetAlias leaves the mark out, so a display name should not be written back as an alias.
  const bool marked = former == 0 && sheet.GetBoolean(Keys::GetKeySheetDetail());
  return NameOf(sheet) + (marked ? " (Detail)" : "");
}

void KOVSheetAdapter::Remove(const KOVBaseUnknown_var& component, int closing) {
  const KOVFeature_var feature = component;
  // Only a direct child of this sheet is removed; anything else is passed over silently.
  if (!feature || !IsEqual(feature->Father())) return;
  // For a make-up, the view it places is removed in its stead, which takes the make-up along. A
  // child that leads to no view goes to the general removal below.
  const KOVIView_var view =
      feature->FatherKey() == kMakeUps ? ViewOf(feature) : KOVIView_var(feature);
  if (view) {
    RemoveView(view, closing);
  } else {
    KOVSpecObjectExt::Remove(component, closing);
  }
}

void KOVSheetAdapter::RemoveView(const KOVIView_var& view, int closing) {
  int index = 0;
  // The views at the first places are fixed. GetMainView and GetBackgroundView find theirs by
  // place, so removing one of those would move another view into its role.
  if (FAILED(GetViewIndex(view, index)) || index <= kFixedViewCount) return;
  RemoveViewCallouts(view);

  // The make-up has to be looked up now, as the search starts from the view, which is about to go.
  const KOVFeature_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  if (makeUp) {
    for (const auto& relation : ListOf<KOVIDrwRelation>(makeUp->Components())) {
      ComputeDeleteAndAlignment(makeUp, relation);
    }
  }
  KOVSpecObjectExt::Remove(view, closing);
  // A handle that is still set means that the view was not removed. Its make-up is then kept too,
  // so that the two stay together.
  if (view) return;
  KOVSpecObjectExt::Remove(makeUp, closing);
  // When the removed view was the current one, the main view takes over, before the listeners hear
  // of the change.
  if (!GetCurrentView()) SetCurrentView(GetMainView());
  NotifyViewsChanged();
}

void KOVSheetAdapter::remove(int /*closing*/) {
  // This covers the fixed views as well, which RemoveView would refuse. The erase comes last
  // because the loop still needs the sheet's list of views.
  for (const KOVIView_var& view : ListOf<KOVIView>(GetViewList())) RemoveViewCallouts(view);
  EraseAsLastStep();
}

int KOVSheetAdapter::Update(const KOVBaseUnknown_var& domain) {
  return KOVDrwUpdateToolbox::UpdateDependencies(this, domain);
}

int KOVSheetAdapter::IsUpdated() {
  const KOVIDrwUpdateObservable_var observable = this;
  // A sheet that does not offer the observable interface counts as not up to date.
  return observable && observable->IsDrwUpToDate() ? 1 : 0;
}

KOVUnicodeString KOVSheetAdapter::GetComment() { return KOVFeature::Of(this).GetString("Comment"); }

void KOVSheetAdapter::SetComment(const KOVUnicodeString& comment) {
  KOVFeature::Of(this).SetString("Comment", comment);
}

double KOVSheetAdapter::GetScale() {
  const KOVIQntParm_var scale = KOVFeature::Of(this).Target(Keys::GetKeySheetScale());
  // A missing parameter or one without a value reads as 1, so callers need no case of their own
  // for it.
  return scale ? scale->RealValue().value_or(1) : 1;
}

void KOVSheetAdapter::SetScale(double scale) {
  const KOVIQntParm_var parameter = KOVFeature::Of(this).Target(Keys::GetKeySheetScale());
  // Zero, negative numbers and NaN are dropped without a word, as is any value when there is no
  // parameter. A caller that has to know must read the scale back.
  if (parameter && scale > 0) parameter->SetValue(scale);
}

KOVIDrawing_var KOVSheetAdapter::GetDrawing() { return KOVFeature::Of(this).Father(); }

HRESULT KOVSheetAdapter::IsDetail(bool* isDetail) {
  if (isDetail == nullptr) return E_INVALIDARG;
  *isDetail = KOVFeature::Of(this).GetBoolean(Keys::GetKeySheetDetail());
  return IsNull() ? E_FAIL : S_OK;
}

int KOVSheetAdapter::IsCurrent() {
  const KOVIDrawing_var drawing = GetDrawing();
  return drawing && drawing->GetCurrentSheet() == this ? 1 : 0;
}

KOVISheetFrame_var KOVSheetAdapter::GetSheetFrame() {
  return KOVFeature::Of(this).Target("SheetFrame");
}

void KOVSheetAdapter::SetSheetFrame(const KOVISheetFrame_var& frame) {
  if (frame) {
    KOVFeature::Of(this).SetSpecObject("SheetFrame", frame);
  } else {
    KOVFeature::Of(this).Unset("SheetFrame");
  }
}

void KOVSheetAdapter::SetPickMode(int mode) { KOVFeature::Of(this).SetInteger("PickMode", mode); }

void KOVSheetAdapter::DuplicatePropertiesFrom(const KOVISheet_var& other) {
  const KOVFeature_var source = other;
  // This also covers a null `other`, which is dereferenced from here on.
  if (!source) return;
  SetScale(other->GetScale());
  KOVFeature::Of(this).SetInteger("ProjectionMethod", source->GetInteger("ProjectionMethod"));
  // When the other sheet has no format, this one keeps its own. Views and name are not copied.
  if (const KOVISpecObject_var format = other->GetFormat()) SetFormat(format);
}

KOVListValKOVISpecObject_var KOVSheetAdapter::GetViewList() {
  return ListOf<KOVISpecObject>(KOVFeature::Of(this).GetSpecObjects(kViews));
}

// Places count from 1. The main view must stay first in the list and the background view second,
// whatever is added or reordered.
KOVIView_var KOVSheetAdapter::GetMainView() { return KOVFeature::Of(this).Target(kViews, 1); }
KOVIView_var KOVSheetAdapter::GetBackgroundView() { return KOVFeature::Of(this).Target(kViews, 2); }
KOVIView_var KOVSheetAdapter::GetCurrentView() { return KOVFeature::Of(this).Target(kCurrentView); }

HRESULT KOVSheetAdapter::GetMainViewMakeUp(KOVIDftViewMakeUp** makeUp) {
  return HandOutMakeUp(GetMainView(), makeUp);
}

HRESULT KOVSheetAdapter::GetBackgroundViewMakeUp(KOVIDftViewMakeUp** makeUp) {
  return HandOutMakeUp(GetBackgroundView(), makeUp);
}

HRESULT KOVSheetAdapter::GetCurrentViewMakeUp(KOVIDftViewMakeUp** makeUp) {
  return HandOutMakeUp(GetCurrentView(), makeUp);
}

HRESULT KOVSheetAdapter::SetCurrentView(const KOVIDftViewMakeUp_var& makeUp) {
  const KOVIView_var view = ViewOf(makeUp);
  SetCurrentView(view);
  // The overload called above returns nothing and ignores a view of another sheet, so success is
  // judged by comparing afterwards.
  return view && view == GetCurrentView() ? S_OK : E_INVALIDARG;
}

void KOVSheetAdapter::SetCurrentView(const KOVIView_var& view) {
  const KOVFeature_var feature = view;
  // The current view has to be a child of this sheet; for any other view, or null, the old one
  // stays.
  if (feature && IsEqual(feature->Father())) KOVFeature::Of(this).SetSpecObject(kCurrentView, view);
}

HRESULT KOVSheetAdapter::AddView(const KOVIDftViewMakeUp_var& makeUp, bool makeCurrent) {
  const KOVFeature_var placer = makeUp;
  const KOVFeature_var view = ViewOf(placer);
  int isNull = 0;
  // The view is dereferenced further down, so this test has to come first.
  if (FAILED(IsNullElement(view, isNull)) || isNull != 0) return E_INVALIDARG;

  KOVFeature& sheet = KOVFeature::Of(this);
  // An element may join when it has no father or is already on this sheet, and lives in the
  // sheet's container. Adding the same make-up twice therefore passes and files nothing again.
  auto isFree = [&](const KOVFeature& feature) {
    return (feature.Father() == nullptr || feature.Father() == &sheet) &&
           feature.Container() == sheet.Container();
  };
  // Both elements are tested before either is attached, so a refusal leaves the sheet as it was.
  if (IsNull() || !isFree(*view) || !isFree(*placer)) return E_FAIL;

  if (placer->Father() == nullptr) sheet.SetSpecObject(kMakeUps, placer);
  // The make-up and the view are tested apart, so a pair that is half attached gets only what it
  // lacks. The listeners are told only when the list of views has grown.
  if (view->Father() == nullptr) {
    sheet.SetSpecObject(kViews, view);
    AddUpdateDependency(view);
    DoSpecificProcessing();
    NotifyViewsChanged();
  }
  // This must follow the attachment, because a view that is not yet a child of the sheet cannot
  // become current.
  return makeCurrent ? SetCurrentView(makeUp) : S_OK;
}

HRESULT KOVSheetAdapter::AddView(const KOVIView_var& view, const double* position) {
  if (!view) return E_INVALIDARG;
  KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
  if (!makeUp) {
    const KOVFeature& feature = KOVFeature::Of(view.Get());
    // The father and container are checked before a make-up is created, so that none is made for a
    // view that could not be added. The order matters after that too: the view is set on the
    // make-up that the call before it hands out.
    if (feature.Father() != nullptr || feature.Container() != KOVFeature::Of(this).Container() ||
        FAILED(CreateViewMakeUp(view, makeUp.Out())) ||
        FAILED(KOVDfsPrivateSpecToolbox::SetViewOnMakeup(makeUp, view))) {
      return E_FAIL;
    }
  }
  const HRESULT status = AddView(makeUp, false);
  // The position is set only once the view is on the sheet. If setting it fails, the caller gets
  // that status although the view has been added.
  if (FAILED(status) || position == nullptr) return status;
  return makeUp->SetPosition(position[0], position[1]);
}

HRESULT KOVSheetAdapter::ReorderViews(const KOVListValKOVISpecObject_var& views) {
  // The new order is checked before anything is written, and the listeners hear of it only if it
  // was stored.
  if (FAILED(KOVDftReorderToolbox::ValidateViewOrder(this, views))) return E_FAIL;
  if (FAILED(KOVFeature::Of(this).SetListOrder(kViews, views))) return E_FAIL;
  NotifyViewsChanged();
  return S_OK;
}

HRESULT KOVSheetAdapter::AddViewsListener(const KOVISheetViewsListener_var& listener) {
  return listeners_.AddListener(listener);
}

HRESULT KOVSheetAdapter::RemoveViewsListener(const KOVISheetViewsListener_var& listener) {
  return listeners_.RemoveListener(listener);
}

void KOVSheetAdapter::NotifyViewsChanged() {
  KOVListValKOVBaseUnknown_var listeners;
  listeners_.GetListeners(listeners);
  for (const auto& listener : ListOf<KOVISheetViewsListener>(listeners)) {
    // Listeners receive the sheet and not what changed, so they have to read the list of views
    // anew.
    listener->OnViewsChanged(this);
  }
}

void KOVSheetAliasAdapter::SetAlias(const KOVUnicodeString& alias) {
  const KOVFeature& sheet = KOVFeature::Of(this);
  // The numbers can follow a rename only if the lambda makes a single edit, and on this sheet.
  // More work inside it would make the next new sheet count again.
  KOVSheetNumbers::Renaming(sheet, [&] {
    if (KOVIQntParm_var name = sheet.Target(Keys::GetKeySheetAlias())) {
      name->SetValue(alias);
    } else {
      KOVEOsmAlias::SetAlias(alias);
    }
  });
  // This stays outside the lambda, so that whatever it edits is not counted as part of the rename.
  DoSetAlias(alias);
}

KOVUnicodeString KOVSheetAliasAdapter::GetAlias() {
  const KOVFeature& sheet = KOVFeature::Of(this);
  // Without an alias attribute the name comes from KOVEOsmAlias, which is also where SetAlias
  // writes when it finds no parameter.
  return sheet.HasValue(Keys::GetKeySheetAlias()) ? NameOf(sheet) : KOVEOsmAlias::GetAlias();
}

HRESULT KOVSheetViewsAdapter::GetViews(KOVListValKOVISpecObject_var& views) {
  const KOVISheet_var sheet = this;
  if (!sheet) return E_FAIL;
  // The views are added behind whatever the caller's list already holds.
  views.AppendAll(sheet->GetViewList());
  return DoSpecificViews(views);
}
