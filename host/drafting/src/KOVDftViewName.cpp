// A view's name is the value of its name literal. The name feature remembers what the naming rules
// last wrote there, so that any other value is known to be the user's.
#include "KOVDftViewName.h"

#include "KOVDrwGenerative.h"
#include "KOVError.h"
#include "KOVFeature.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVModelEvents.h"
#include "KOVQntParameters.h"

namespace {

// Stored in each new name feature, and also the highest version that GetViewNameValueFromNLS
// accepts.
constexpr int kNamingVersion = 2;
constexpr const char* kMessages = "KOVDrwViewName";
constexpr KOVAttr kLiteral = KOVKeySetDraftCatalog::GetKeyViewName();

const KOVStartup kViewName{"ViewName",
                           "DraftCatalog.feat",
                           kFeatureType,
                           {attr::String("Ident"), attr::String("ComposedName"),
                            attr::Integer("Version", kNamingVersion)}};
// Adds the ViewName component to DrwViewBase, the base of the views of drawings and layouts alike.
const KOVStartup kNamedView{"DrwViewBase", {attr::Component("ViewName")}};

const KOVMsgCatalog kTypeNames{kMessages,
                               {{"Background", "Background view"},
                                {"Front", "Front view"},
                                {"Left", "Left view"},
                                {"Right", "Right view"},
                                {"Top", "Top view"},
                                {"Bottom", "Bottom view"},
                                {"Rear", "Rear view"},
                                {"Projection", "Auxiliary view"},
                                {"Isometric", "Isometric view"},
                                {"Section", "Section view"},
                                {"SectionCut", "Section cut"},
                                {"Detail", "Detail"},
                                {"Main", "Main view"}}};

// A missing view and a missing literal both read as empty text, which GetUserName takes to mean
// that the user gave no name.
KOVUnicodeString LiteralText(const KOVFeature* view) {
  const KOVIValue_var value = view != nullptr ? view->Target(kLiteral) : nullptr;
  return value ? value->AsString() : KOVUnicodeString();
}

HRESULT WriteLiteral(KOVFeature& view, const KOVUnicodeString& text) {
  // An existing literal gets a new value and is not replaced, so whatever refers to the parameter
  // sees the new name. The parameter is created only when the view has none.
  if (const KOVIQntParm_var literal = view.Target(kLiteral)) return literal->SetValue(text);
  const KOVIQntParmFactory_var factory = view.Container();
  return factory ? view.SetSpecObject(kLiteral, factory->CreateString("Name", text)) : E_FAIL;
}

// "Section view" and "A" give "Section view A". Without an ident there is no trailing space.
KOVUnicodeString WithIdent(const KOVUnicodeString& typeName, const KOVUnicodeString& ident) {
  return ident.empty() ? typeName : typeName + ' ' + ident;
}

class KOVViewNameExt : public KOVIViewName {
  KOV_CLASS(KOVViewNameExt, KOVIViewName, CachedExtension, "ViewName");

 public:
  KOVUnicodeString GetIdent() override { return KOVFeature::Of(this).GetString("Ident"); }

  KOVUnicodeString GetUserName() override {
    const KOVFeature& self = KOVFeature::Of(this);
    // The name feature is a component of the view, so its father is the view that holds the
    // literal.
    KOVUnicodeString text = LiteralText(self.Father());
    // With "Front view" in both places the result is empty, as the rules wrote it. With "Bracket"
    // in the literal it is "Bracket".
    if (KOVStrip(text).empty() || text == self.GetString("ComposedName")) text.clear();
    return text;
  }
};

}  // namespace

HRESULT KOVDftViewNameChange::Invoke(const KOVBaseUnknown_var& listener) {
  const KOVIDftViewNameListener_var interested = listener;
  if (!interested) return E_FAIL;
  interested->ViewNameChanged(sender_);
  return S_OK;
}

KOV_REGISTER_BOA(KOVIViewName, KOVViewNameExt);

HRESULT KOVDbiViewNameOwnerAdapter::CreateViewName() {
  KOVFeature& view = KOVFeature::Of(this);
  // S_FALSE passes SUCCEEDED, so asking twice is harmless and keeps the existing feature.
  if (view.HasValue("ViewName")) return S_FALSE;
  return view.CreateComponent("ViewName", kViewName) ? UpdateViewName() : E_FAIL;
}

// Brings ident and name up to date, as far as the user has not named the view. A missing name
// feature is made by CreateViewName, which calls back here. The second pass finds the feature, so
// the recursion ends after one round.
HRESULT KOVDbiViewNameOwnerAdapter::UpdateViewName() {
  KOVFeature& view = KOVFeature::Of(this);
  const KOVIViewName_var name = GetViewName();
  if (!name) return CreateViewName();
  KOVFeature& stored = KOVFeature::Of(name.Get());

  KOVUnicodeString ident;
  if (FAILED(GetIdentAtUpdate(ident))) return E_FAIL;
  // The ident is stored before the user's name is looked at, so a view that the user named still
  // holds its letter and GetFirstFreeViewIdent does not give it to another view.
  if (ident != name->GetIdent()) stored.SetString("Ident", ident);
  if (!name->GetUserName().empty()) return S_OK;

  KOVUnicodeString composed;
  if (FAILED(DefineViewNameValuesAtCreationTime(composed))) return E_FAIL;
  // An unchanged name is neither written nor announced, so repeated updates do not disturb the
  // listeners.
  if (composed == LiteralText(&view)) return S_OK;
  // ComposedName and the literal must end up with the same text. If they differed, GetUserName
  // would take the composed name for the user's and later updates would leave it alone.
  stored.SetString("ComposedName", composed);
  const HRESULT status = WriteLiteral(view, composed);
  // Listeners are called once the literal holds the new name, so they can read it from the view.
  if (SUCCEEDED(status)) NotifyViewNameListeners();
  return status;
}

KOVIViewName_var KOVDbiViewNameOwnerAdapter::GetViewName() {
  return KOVFeature::Of(this).Target("ViewName");
}

KOVBaseUnknown_var KOVDbiViewNameOwnerAdapter::GetViewNameAsLiteral() {
  return KOVFeature::Of(this).Target(kLiteral);
}

HRESULT KOVDbiViewNameOwnerAdapter::GetViewNameVersion(int& version) {
  const KOVFeature* name = KOVFeature::Of(this).Target("ViewName");
  if (name == nullptr) return E_FAIL;
  version = name->GetInteger("Version");
  return S_OK;
}

// Needs the name feature, whose ident goes into the text. UpdateViewName therefore stores the
// ident before it calls this.
HRESULT KOVDbiViewNameOwnerAdapter::DefineViewNameValuesAtCreationTime(KOVUnicodeString& name) {
  // The display name of a view is the name of its type.
  const KOVISpecObject_var view = GetImpl();
  const KOVIViewName_var feature = GetViewName();
  if (!view || !feature) return E_FAIL;
  name = WithIdent(view->GetDisplayName(), feature->GetIdent());
  return S_OK;
}

HRESULT KOVDbiViewNameOwnerAdapter::GetRequiredViewTypeForNLS(KOVDrwViewType& type) {
  const KOVIView_var view = GetImpl();
  if (!view) return E_FAIL;
  type = view->GetViewType();
  return S_OK;
}

HRESULT KOVDbiViewNameOwnerAdapter::GetIdentAtUpdate(KOVUnicodeString& ident) {
  const KOVIViewName_var name = GetViewName();
  ident = name ? name->GetIdent() : KOVUnicodeString();
  const KOVIGenerSpec_var definition = GetImpl();
  // An ident once given is kept. A new one is looked for only when the view has a section, detail
  // or projection definition; other views stay without a letter.
  if (!ident.empty() || !definition ||
      !(definition->GetSection() || definition->GetDetail() || definition->GetProjection())) {
    return S_OK;
  }
  const KOVISheet_var sheet = KOVFeature::Of(this).Father();
  // A view that is not yet in a sheet of a drawing keeps an empty ident, still with S_OK, and a
  // later update tries again.
  if (const KOVIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr) {
    ident = drawing->GetFirstFreeViewIdent();
  }
  return S_OK;
}

HRESULT KOVDbiViewNameOwnerAdapter::AddViewNameListener(const KOVBaseUnknown_var& listener) {
  // Objects without the listener interface are refused here, since KOVDftViewNameChange::Invoke
  // could only fail on them.
  return Is<KOVIDftViewNameListener>(listener) ? listeners_.AddListener(listener) : E_INVALIDARG;
}

HRESULT KOVDbiViewNameOwnerAdapter::RemoveViewNameListener(const KOVBaseUnknown_var& listener) {
  return listeners_.RemoveListener(listener);
}

void KOVDbiViewNameOwnerAdapter::NotifyViewNameListeners() const {
  KOVDftViewNameChange change(GetImpl());
  listeners_.InvokeClients(change);
}

const char* KOVDbiViewToolbox::GetKeyForNls(KOVDrwViewType type) {
  // Indexed by the numeric value of KOVDrwViewType, so entries must keep the order of that
  // enumeration. The null entry holds place 12, so that "Main" stays at 13.
  constexpr const char* kKeys[] = {"Background", "Front",  "Left",       "Right",     "Top",
                                   "Bottom",     "Rear",   "Projection", "Isometric", "Section",
                                   "SectionCut", "Detail", nullptr,      "Main"};
  // A negative type becomes a huge index in this cast, so the single upper bound below rejects it
  // too.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kKeys) ? kKeys[index] : nullptr;
}

HRESULT KOVDbiViewToolbox::GetViewNameValueFromNLS(int version, const char* key,
                                                   KOVUnicodeString& value) {
  // The version is only checked for range; versions 1 and 2 get the same text. A null key is
  // refused, so the result of GetKeyForNls can be passed in directly.
  if (version < 1 || version > kNamingVersion || key == nullptr) return E_INVALIDARG;
  std::optional<KOVUnicodeString> text = KOVMsgCatalog::Find(kMessages, key);
  if (!text) return E_FAIL;
  value = std::move(*text);
  return S_OK;
}

HRESULT KOVDbiViewToolbox::GetAliasFromViewNameOwner(const KOVBaseUnknown_var& view,
                                                     KOVUnicodeString& alias,
                                                     const KOVUnicodeString& typeName) {
  const KOVIViewNameOwner_var owner = view;
  const KOVIViewName_var name = owner ? owner->GetViewName() : nullptr;
  if (!name) return E_FAIL;
  alias = name->GetUserName();
  // Composed from the caller's type name and not read from the literal, so the alias can differ
  // from the stored text when the caller words the type differently.
  if (alias.empty()) alias = WithIdent(typeName, name->GetIdent());
  return S_OK;
}

HRESULT KOVDbiViewToolbox::SetAliasInViewNameOwner(const KOVBaseUnknown_var& view,
                                                   const KOVUnicodeString& alias) {
  const KOVIViewNameOwner_var owner = view;
  if (!owner || !owner->GetViewName()) return E_FAIL;
  KOVFeature& feature = KOVFeature::Of(owner.Get());
  // Has to be found out before the write, after which the two texts would be equal.
  const bool renames = LiteralText(&feature) != alias;
  if (FAILED(WriteLiteral(feature, alias))) return E_FAIL;
  // A blank name hands the naming back to the rules. Any other stays, whatever the type becomes.
  if (KOVStrip(alias).empty()) return owner->UpdateViewName();
  // Without this, a user's text equal to the last composed one, say "Front view", would still
  // count as the rules' and change at the next update.
  feature.Target("ViewName")->Unset("ComposedName");
  // Listeners hear of a new name only, so that one may set a name of its own.
  if (!renames) return S_OK;
  // Listeners are kept by the adapter and not by the interface, so another implementation of the
  // owner has none to notify here. The display event below goes out in both cases.
  if (const auto* adapter = dynamic_cast<KOVDbiViewNameOwnerAdapter*>(owner.Get())) {
    adapter->NotifyViewNameListeners();
  }
  KOVDibVisuEventsToolbox::DispatchModify(view);
  return S_OK;
}
