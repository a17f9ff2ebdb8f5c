/*
 * Presents a view or detail to clients by passing each request to the object that holds the data.
 * Type, name, sheet and components are reached from the view itself; scale, angle, frame and axis
 * data come from its make-up, which is looked up anew on each call and may be missing; hidden-line
 * data come from an object stored in an attribute of the view. GetOrCreateHLRView is the path with
 * the most side effects: it fills that attribute when empty, lifts the isolation of the view,
 * announces the new object and adds an update dependency.
 */
#include "KOVDetails.h"
#include "KOVDftAggregation.h"
#include "KOVDftModelToolbox.h"
#include "KOVDrwCallouts.h"
#include "KOVDrwDressUp.h"
#include "KOVDrwGenerative.h"
#include "KOVDrwPicture.h"
#include "KOVDrwUpdate.h"
#include "KOVDrwViewLink.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVSketchElements.h"
#include "ties/KOVIDftView.h"

namespace {

using Objects = KOVListValKOVBaseUnknown_var;

/// Those of `objects` that answer the interface, each as that interface.
template <class Range>
Objects Answering(const IID& interface, const Range& objects) {
  // Objects that do not answer are dropped without an error, so the result can be shorter than the
  // input, but it keeps the input's order.
  Objects answers;
  for (const auto& object : objects) {
    KOVBaseUnknown_var answer;
    if (SUCCEEDED(HandOut(object, interface, answer.Out()))) answers.Append(std::move(answer));
  }
  return answers;
}

/// The make-ups of the views that the user has placed on the sheet; null for a view without one.
KOVList<KOVIDftViewMakeUp_var> PlacedMakeUps(const KOVISheet_var& sheet) {
  KOVList<KOVIDftViewMakeUp_var> makeUps;
  const KOVListValKOVISpecObject_var views = sheet->GetViewList();
  // Lists count from 1, so the first placed view follows directly after the fixed ones. Were
  // kFixedViewCount 2 and the list 5 long, positions 3, 4 and 5 would be taken. A sheet with fixed
  // views only gives an empty list.
  for (int position = kFixedViewCount + 1; position <= views.Size(); ++position) {
    // A null make-up is appended too, so that the n-th entry stands for the n-th placed view;
    // RestoreAxisData pairs entries by position.
    makeUps.Append(KOVDftModelToolbox::FindMakeup(KOVIView_var(views[position])));
  }
  return makeUps;
}

// Stores one axis for each placed view, in sheet order. A single view without a make-up fails the
// whole recording; the vector may then be partly filled and must not be used to restore.
HRESULT RecordAxisData(const KOVISheet_var& sheet, std::vector<KOVMathPoint2D>& axes) {
  if (!sheet) return E_FAIL;
  for (const KOVIDftViewMakeUp_var& makeUp : PlacedMakeUps(sheet)) {
    if (!makeUp) return E_FAIL;
    // This reference holds only until the next emplace_back, which may move the elements, so it is
    // used up within this turn.
    KOVMathPoint2D& axis = axes.emplace_back();
    makeUp->GetAxisData(&axis.x, &axis.y);
  }
  return S_OK;
}

HRESULT RestoreAxisData(const KOVISheet_var& sheet, const std::vector<KOVMathPoint2D>& axes) {
  const KOVList<KOVIDftViewMakeUp_var> makeUps = PlacedMakeUps(sheet);
  // With another number of views the recorded positions no longer match them, so nothing is moved.
  if (makeUps.Size() != std::ssize(axes)) return E_FAIL;
  auto axis = axes.begin();
  for (const KOVIDftViewMakeUp_var& makeUp : makeUps) {
    // A null make-up is passed over, but its axis is still consumed, which keeps the later pairs
    // in step.
    if (makeUp) makeUp->SetAxisData(axis->x, axis->y);
    ++axis;
  }
  return S_OK;
}

}  // namespace

/// A view or detail, as programs outside the drafting libraries see it.
class KOVEDftView : public KOVBaseUnknown {
  KOV_CLASS(KOVEDftView, KOVBaseUnknown, CodeExtension, "View", "DrwDetail", "View2DL");

 public:
  HRESULT GetSheet(KOVIDftSheet** sheet) {
    const KOVISheet_var own = Sheet();
    // A null argument and a view without a sheet share one code, E_INVALIDARG.
    return sheet != nullptr && own ? HandOut(own, sheet) : E_INVALIDARG;
  }

  HRESULT GetViewType(KOVDrwViewType* type) {
    if (type == nullptr) return E_INVALIDARG;
    const KOVIView_var view = GetImpl();
    if (!view) return E_FAIL;
    *type = view->GetViewType();
    return S_OK;
  }

  HRESULT SetViewType(KOVDrwViewType type) {
    const KOVIView_var view = GetImpl();
    if (!view) return E_FAIL;
    view->SetViewType(type);
    return S_OK;
  }

  HRESULT GetName(wchar_t** name) {
    if (name == nullptr) return E_INVALIDARG;
    const KOVIAlias_var alias = GetImpl();
    if (!alias) return E_FAIL;
    *name = KOVNewWideString(alias->GetAlias());
    return S_OK;
  }

  HRESULT SetName(const wchar_t* name) {
    if (name == nullptr) return E_INVALIDARG;
    const KOVIAlias_var alias = GetImpl();
    if (!alias) return E_FAIL;
    alias->SetAlias(KOVFromWide(name));
    return S_OK;
  }

  /// E_FAIL when there is no literal, as for every detail.
  HRESULT GetNameAsLiteral(IUnknown** literal) {
    if (literal == nullptr) return E_INVALIDARG;
    const KOVIView_var view = GetImpl();
    const KOVISpecObject_var found = view ? view->GetViewNameAsLiteral() : nullptr;
    return SUCCEEDED(HandOut(found, literal)) ? S_OK : E_FAIL;
  }

  HRESULT GetComponents(const IID& interface, KOVIUnknownList** components) {
    if (components == nullptr) return E_INVALIDARG;
    Objects found;
    const bool hasAny = CollectComponents(interface, found);
    // The list goes out even when E_FAIL follows. S_OK in turn does not promise entries: a view
    // that holds only geometry of another interface gives S_OK with an empty list.
    HandOut(KOVNew<KOVIUnknownListImpl>(found), components);
    return hasAny ? S_OK : E_FAIL;
  }

  HRESULT GetOleSites(KOVIUnknownList** sites) {
    if (sites == nullptr) return E_INVALIDARG;
    const KOVIView_var view = GetImpl();
    if (!view) return E_FAIL;
    KOVListValKOVISpecObject_var found = view->GetOleSiteList();
    // Sites that test as null are taken out before the client gets the list.
    found.RemoveIf([](const KOVISpecObject_var& site) { return !Holds(static_cast<bool>(site)); });
    return HandOut(KOVNew<KOVIUnknownListImpl>(found), sites);
  }

  HRESULT Activate() {
    const KOVISheet_var sheet = Sheet();
    const KOVIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
    if (!drawing) return E_FAIL;
    // The sheet becomes current first, then the view on it. Without a make-up the change of sheet
    // stands, and S_FALSE tells that no view was made current.
    drawing->SetCurrentSheet(sheet);
    const KOVIDftViewMakeUp_var makeUp = MakeUp();
    if (!makeUp) return S_FALSE;
    sheet->SetCurrentView(makeUp);
    return S_OK;
  }

  HRESULT IsActive(bool* active) {
    if (active == nullptr) return E_INVALIDARG;
    *active = false;
    const KOVIView_var view = GetImpl();
    if (!view) return E_FAIL;  // deleted, like its sheet
    // To be active a view must be current on its sheet, and that sheet current too; the current
    // view of a sheet in the background is not active.
    const KOVISheet_var sheet = view->GetSheet();
    *active = sheet && view->IsCurrent() != 0 && sheet->IsCurrent() != 0;
    return S_OK;
  }

  // Generation

  HRESULT GetDftGenerSpec(KOVIDftGenerSpec** specification) {
    // The shared lookup writes through void**, so the identifier given here must be that of the
    // pointer's own type. A null pointer passes through the cast and is refused by GetHLRView.
    return GetHLRView(KOVIDftGenerSpec::ClassId(), reinterpret_cast<void**>(specification));
  }

  HRESULT GetGenerSpec(KOVIGenerSpec** specification) {
    if (specification == nullptr) return E_INVALIDARG;
    const KOVIView_var view = GetImpl();
    if (!view) return E_FAIL;
    const KOVIGenerSpec_var own = view->GetViewGenerSpec();
    // The view's own generation object comes first; without one, the view itself is asked for the
    // interface.
    return own ? HandOut(own, specification) : HandOut(view, specification);
  }

  HRESULT GetHLRView(const IID& interface, void** out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    const KOVISpecAttrAccess_var attributes = GetImpl();
    // GetOrCreateHLRView relies on the two codes being distinct: E_UNEXPECTED for a view without
    // the attribute, E_FAIL for one whose attribute is empty. If they were merged, creation would
    // either never run or also run for a detail.
    if (!attributes || !attributes->HasKey(kHiddenLineView)) return E_UNEXPECTED;
    const KOVBaseUnknown_var hiddenLineView = attributes->GetSpecObject(kHiddenLineView);
    return hiddenLineView ? HandOut(hiddenLineView, interface, out) : E_FAIL;
  }

  HRESULT GetOrCreateHLRView(const IID& interface, void** out) {
    const HRESULT lookup = GetHLRView(interface, out);
    // S_FALSE tells the client that the object was there already and that nothing was created.
    if (SUCCEEDED(lookup)) return S_FALSE;
    // Only an empty attribute is filled: a detail has none, and what is there is never replaced.
    if (lookup != E_FAIL) return lookup;

    const KOVISpecObject_var view = GetImpl();
    const KOVIDrwFactory_var factory = view->GetFeatContainer();
    KOVISpecObject_var created;
    if (!factory || FAILED(factory->CreateHlrView(created.Id(), created.Out())) || !created) {
      return E_UNEXPECTED;
    }
    const KOVISpecAttrAccess_var attributes = view;
    // The attribute is filled before the announcement, so whoever reacts to the event and asks the
    // view for its hidden-line object already finds it.
    attributes->SetSpecObject(kHiddenLineView, created);
    if (attributes->HasKey("GenViewIsolated")) LiftIsolation(created);
    Announce(created);
    if (!Present(SUCCEEDED(KOVDrwUpdateToolbox::AddDependency(view, created)))) return E_UNEXPECTED;
    return HandOut(created, interface, out);
  }

  // The make-up

  HRESULT GetScale(double* scale) {
    // Without a make-up, scale and angle answer E_INVALIDARG, while the other readers keep the
    // default E_FAIL. Clients can see the difference, so it must survive changes to Read.
    return Read(&KOVIDftViewMakeUp::GetScale, scale, E_INVALIDARG);
  }
  HRESULT GetAngle(double* angle) {
    return Read(&KOVIDftViewMakeUp::GetAngle, angle, E_INVALIDARG);
  }
  HRESULT SetScale(double scale) { return Forward(&KOVIDftViewMakeUp::SetScale, scale); }
  HRESULT SetAngle(double angle) { return Forward(&KOVIDftViewMakeUp::SetAngle, angle); }
  HRESULT IsFrameVisible(bool* visible) {
    return Read(&KOVIDftViewMakeUp::IsFrameVisible, visible);
  }
  HRESULT SetFrameVisibility(bool visible) {
    return Forward(&KOVIDftViewMakeUp::SetFrameVisibility, visible);
  }
  HRESULT GetMakeUpOption(unsigned char* option) {
    return Read(&KOVIDftViewMakeUp::GetMakeUpOption, option);
  }
  HRESULT SetMakeUpOption(unsigned char option) {
    return Forward(&KOVIDftViewMakeUp::SetMakeUpOption, option);
  }
  HRESULT RemoveViewLink() { return Forward(&KOVIDftViewMakeUp::RemoveViewLink); }
  HRESULT GetScaleRelativeToSheet(double* scale) {
    return Read(&KOVIDftViewMakeUp::GetScaleRelativeToSheet, scale);
  }
  HRESULT GetAxisData(double* x, double* y) {
    // Both pointers are tested here because Forward, unlike Read, passes its arguments on
    // untested.
    if (x == nullptr || y == nullptr) return E_INVALIDARG;
    return Forward(&KOVIDftViewMakeUp::GetAxisData, x, y);
  }
  HRESULT SetAxisData(double x, double y) { return Forward(&KOVIDftViewMakeUp::SetAxisData, x, y); }

  // The positioning link

  /// The link is always a standard one.
  HRESULT AlignWith(const KOVIDftView_var& reference, KOVDftViewLinkType /*type*/,
                    const IUnknown* /*info*/) {
    if (!Present(reference) || !Present(Is<KOVIDftView>(reference.Impl()))) return E_UNEXPECTED;
    const KOVIDbiViewPositioningLink_var link = GetImpl();
    if (!Present(link)) return E_UNEXPECTED;
    const HRESULT status = link->SetReferenceView(reference, KOVDftViewLinkType::Standard, false);
    return Succeeded(status) ? S_OK : E_UNEXPECTED;
  }

  HRESULT GetViewLink(KOVIDftView** reference, KOVDftViewLinkType* /*type*/, IUnknown** info) {
    if (reference == nullptr) return E_INVALIDARG;
    const KOVIDbiViewPositioningLink_var link = GetImpl();
    if (!Present(link)) return E_UNEXPECTED;
    // The info pointer is optional. It is cleared before the lookup, so that a client reads null
    // when no link is found.
    if (info != nullptr) *info = nullptr;
    KOVIDbiViewPositioningLink_var found;
    KOVDftViewLinkType type{};
    KOVBaseUnknown_var relation;
    // The view is tested as well as the status, so a lookup that succeeds without a view counts as
    // no link.
    if (FAILED(link->GetViewLink(found.Out(), &type, relation.Out())) || !found) return E_FAIL;
    // The relation goes out only with the view it leads to.
    if (const HRESULT status = HandOut(found, reference); FAILED(status)) return status;
    if (info != nullptr) HandOut(relation, info);
    return S_OK;
  }

 private:
  // Attribute under which the view keeps its hidden-line object; GetHLRView reads it and
  // GetOrCreateHLRView fills it.
  static constexpr KOVAttr kHiddenLineView = KOVKeySetDraftCatalog::GetKeyViewHlrViewattr();

  KOVISheet_var Sheet() const {
    const KOVIView_var view = GetImpl();
    return view ? view->GetSheet() : nullptr;
  }

  KOVIDftViewMakeUp_var MakeUp() const { return KOVDftModelToolbox::FindMakeup(GetImpl()); }

  // Runs a make-up member, or gives E_FAIL without a make-up. The argument types are deduced both
  // from the member and from the values, so they must match exactly: an int given for a double
  // parameter does not compile.
  template <class... Args>
  HRESULT Forward(HRESULT (KOVIDftViewMakeUp::*operation)(Args...), Args... args) const {
    const KOVIDftViewMakeUp_var makeUp = MakeUp();
    return makeUp ? ((*makeUp).*operation)(args...) : E_FAIL;
  }

  template <class T>
  HRESULT Read(HRESULT (KOVIDftViewMakeUp::*operation)(T*), T* out,
               HRESULT withoutMakeUp = E_FAIL) const {
    // Tested before the lookup, so a null pointer gives E_INVALIDARG whether or not there is a
    // make-up.
    if (out == nullptr) return E_INVALIDARG;
    const KOVIDftViewMakeUp_var makeUp = MakeUp();
    return makeUp ? ((*makeUp).*operation)(out) : withoutMakeUp;
  }

  /// Pictures or dittos, then geometry, callouts and annotations. Answers whether the view has
  /// anything in one of the places that were searched, be it of another interface.
  bool CollectComponents(const IID& interface, Objects& found) const {
    const KOVIView_var view = GetImpl();
    // CollectFamily assigns the list instead of appending to it, so it has to run before the steps
    // below, or it would wipe out what they found.
    bool hasAny = view && CollectFamily(interface, found);

    if (const KOVISketch_var sketch = GetImpl()) {
      const Objects geometry = sketch->GetComponents(KOVI2DWFGeometry::ClassName());
      found.AppendAll(Answering(interface, geometry));
      // Geometry counts even if none of it answers the interface: a view with three lines, none of
      // which fits, adds nothing to the list but still sets the flag.
      hasAny |= !geometry.IsEmpty();
    }
    if (!view) return hasAny;

    Objects annotations;
    if (const KOVIDrwDressUp_var dressUp = view->GetDressUp()) {
      dressUp->GetComponents(interface, annotations);
    }
    hasAny |= !annotations.IsEmpty();
    // When callouts are asked for, the flag is set even if the view has none, so GetComponents
    // then answers S_OK with whatever was found.
    if (interface == KOVIDrwCalloutAccess::ClassId()) {
      found.AppendAll(Answering(interface, view->GetCalloutList()));
      hasAny = true;
    }
    // Appended after the callouts, which keeps the promised order; Answering also turns each
    // annotation into the requested interface.
    found.AppendAll(Answering(interface, annotations));
    return hasAny;
  }

  bool CollectFamily(const IID& interface, Objects& found) const {
    if (interface == KOVIDrwPicture::ClassId()) {
      const KOVISpecAttrAccess_var attributes = GetImpl();
      // The presence of the attribute decides, not its content: an empty PictureList still counts
      // as something found.
      if (!attributes || !attributes->HasKey("PictureList")) return false;
      found = attributes->GetSpecObjects("PictureList");
      return true;
    }
    if (interface == KOVIDftDitto::ClassId()) {
      if (const KOVIDittoOwner_var owner = GetImpl()) found = owner->GetListAggregatedObject();
    }
    // The caller starts with an empty list, so for an interface other than these two the answer is
    // false.
    return !found.IsEmpty();
  }

  /// Clearing the flag can move views, so each is put back where it was.
  void LiftIsolation(const KOVISpecAttrAccess_var& hiddenLineView) const {
    if (hiddenLineView->HasKey("OnCreation")) hiddenLineView->RemoveKey("OnCreation");
    const KOVISheet_var sheet = Sheet();
    std::vector<KOVMathPoint2D> axes;
    // The axes are read before the flag changes, since afterwards they could already be the moved
    // ones. If the recording fails, the flag is still cleared, but no view is put back.
    const HRESULT recorded = RecordAxisData(sheet, axes);
    KOVISpecAttrAccess_var(GetImpl())->SetBoolean("GenViewIsolated", false);
    if (SUCCEEDED(recorded)) RestoreAxisData(sheet, axes);
  }

  void Announce(const KOVISpecObject_var& hiddenLineView) const {
    // The view connects to the new object before the creation event is dispatched from it; in the
    // other order it would not yet be connected when the event goes out.
    if (const KOVIModelEvents_var events = GetImpl()) events->ConnectTo(hiddenLineView);
    if (const KOVIModelEvents_var events = hiddenLineView) {
      KOVCreate creation(hiddenLineView, GetImpl());
      events->Dispatch(creation);
    }
  }
};

KOV_REGISTER_TIE(KOVIDftView, KOVEDftView);
