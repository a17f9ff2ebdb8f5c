/*
 * Reads and writes the name of a view, which is held either by a view name object or by a plain
 * text literal. SetAlias writes to the one that the view has, the name object first, and creates a
 * literal when it has neither. GetAlias begins with fallbacks and replaces them as better sources
 * answer; for a name object it ends in ComposeName, which needs the view type from
 * GetViewTypeForNLS.
 */
#include "KOVDfsViewAliasAdapter.h"

#include "KOVDftViewName.h"
#include "KOVKeySetDraftCatalog.h"
#include "KOVQntParameters.h"

namespace {

constexpr int kFirstNamingVersion = 1;
constexpr int kLastNamingVersion = 2;

KOVUnicodeString TextOf(const KOVIQntParm_var& literal) {
  const KOVIValue_var value = literal ? literal->Value() : nullptr;
  return value ? value->AsString() : KOVUnicodeString();
}

// The literal is made in the view's own container, and the view's name attribute is pointed at it
// only once it exists.
void CreateNameLiteral(const KOVISpecObject_var& view, const KOVUnicodeString& name) {
  if (!Present(view)) return;
  const KOVIQntParmFactory_var factory = view->GetFeatContainer();
  if (!Present(factory)) return;
  const KOVIQntParm_var literal = factory->CreateString("Name", name);
  if (!Present(literal)) return;
  const KOVISpecAttrAccess_var attributes = view;
  if (!Present(attributes)) return;
  attributes->SetSpecObject(KOVKeySetDraftCatalog::GetKeyViewName(), literal);
}

}  // namespace

void KOVDfsViewAliasAdapter::SetAlias(const KOVUnicodeString& name) {
  const KOVIView_var view = GetImpl();
  if (!Present(view)) return;
  if (view->GetViewName()) {
    Succeeded(KOVDbiViewToolbox::SetAliasInViewNameOwner(view, name));
  } else if (const KOVIQntParm_var literal = view->GetViewNameAsLiteral()) {
    literal->SetValue(name);
  } else {
    CreateNameLiteral(view, name);
  }
}

KOVUnicodeString KOVDfsViewAliasAdapter::GetAlias() {
  // An early return below hands back the last name found: first this alias, then the display name.
  KOVUnicodeString alias = KOVEOsmAlias::GetAlias();
  if (IsNull()) return alias;
  const KOVISpecObject_var view = GetImpl();
  if (!Present(view)) return alias;
  alias = view->GetDisplayName();

  const KOVIViewNameOwner_var owner = view;
  if (!Present(owner)) return alias;
  if (!owner->GetViewName()) {
    KOVUnicodeString text = TextOf(owner->GetViewNameAsLiteral());
    // A literal with nothing left after stripping counts as no name, so the display name is used.
    return KOVStrip(text).empty() ? alias : text;
  }
  ComposeName(alias);
  return alias;
}

void KOVDfsViewAliasAdapter::ComposeName(KOVUnicodeString& alias) {
  int version = 0;
  // The owner is not tested here because GetAlias has already found it before calling.
  if (!Succeeded(KOVIViewNameOwner_var(GetImpl())->GetViewNameVersion(version))) return;
  // For a version other than 1 or 2 the alias stays the display name that GetAlias put in it.
  if (!Holds(version == kFirstNamingVersion || version == kLastNamingVersion)) return;
  const KOVIView_var view = GetImpl();
  if (!Present(view)) return;
  KOVDrwViewType type = KOVDrwViewType::Untyped;
  if (!Succeeded(GetViewTypeForNLS(type))) return;

  // The display name stands in for the type name when the type has no key. It is a copy, so a
  // failed lookup leaves the alias alone.
  KOVUnicodeString typeName = alias;
  if (const char* key = KOVDbiViewToolbox::GetKeyForNls(type)) {
    if (!Succeeded(KOVDbiViewToolbox::GetViewNameValueFromNLS(version, key, typeName))) return;
  }
  Succeeded(KOVDbiViewToolbox::GetAliasFromViewNameOwner(view, alias, typeName));
}
