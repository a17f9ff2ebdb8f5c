// Creating templates, each after those of the details that it shows.
#include "KOVDbiLibraryOperations.h"
#include "KOVDbiLibraryToolbox.h"
#include "KOVDifTemplateFactories.h"
#include "KOVPLMObjectServices.h"
#include "KOVScopeGuard.h"

using namespace library;

namespace {

void ResolveStandardName(Context& context, const Objects& items) {
  for (const KOVBaseUnknown_var& item : items) {
    if (context.IsStandardKnown()) return;
    if (Is<KOVIDftElementWithStandard>(item)) {
      context.standardName = StandardNameOf(item, "NULL handler").value_or("");
    }
  }
  Holds(context.IsStandardKnown());
}

/// The order in which repeated passes over the list would take the details, if each pass took those
/// whose dependencies are taken. None when details depend on each other.
std::optional<Objects> OrderByDependencies(Context& context, const Objects& details) {
  struct Node {
    int position = 0;
    int pass = 0;
    int awaited = 0;
    std::vector<Node*> users;
  };
  std::unordered_map<const KOVBaseUnknown*, Node> nodes;
  std::vector<Node*> taken;
  for (int position = 1; position <= details.Size(); ++position) {
    const Objects& dependencies = context.GetDependencies(details[position])->List();
    Node& node = nodes[details[position].Impl()];
    node.position = position;
    node.awaited = dependencies.Size();
    for (const KOVBaseUnknown_var& each : dependencies) nodes[each.Impl()].users.push_back(&node);
    if (node.awaited == 0) taken.push_back(&node);
  }
  for (std::size_t next = 0; next < taken.size(); ++next) {
    const Node& node = *taken[next];
    for (Node* user : node.users) {
      user->pass = std::max(user->pass, node.pass + (user->position < node.position ? 1 : 0));
      if (--user->awaited == 0) taken.push_back(user);
    }
  }
  if (std::ssize(taken) != details.Size()) return std::nullopt;

  std::ranges::sort(taken, {}, [](Node* node) { return std::pair(node->pass, node->position); });
  Objects ordered;
  for (const Node* node : taken) ordered.Append(details[node->position]);
  return ordered;
}

/// By the exact type: one that derives from these has no factory.
KOVIDifPLMTemplateFactory_var GetTemplateFactory(const KOVBaseUnknown_var& item) {
  const std::string_view type = item.Impl()->IsA();
  if (type == "DrwDetail") return KOVDifTemplateFactories::DifDetailTemplateFactory();
  if (type == "DrwAnnLabel") return KOVDifTemplateFactories::DifLabelTemplateFactory();
  if (type == "DrwTable") return KOVDifTemplateFactories::DifTableTemplateFactory();
  if (type == "DrwText") return KOVDifTemplateFactories::DifTextTemplateFactory();
  return nullptr;
}

KOVBaseUnknown_var NewPLMTemplate(const Context& context, const KOVBaseUnknown_var& item) {
  const KOVIDibCreatePLMTemplate_var creator = item;
  if (!Holds(context.IsStandardKnown()) || !Present(creator)) return nullptr;
  const KOVIDifPLMTemplateFactory_var factory = GetTemplateFactory(item);
  if (!Present(factory)) return nullptr;

  if (!context.standard) {
    factory->SetStandardName(context.standardName, KOVIDifPLMTemplateFactory::kLatestVersion);
    const KOVBaseUnknown_var created = creator->CreatePLMTemplate(factory);
    return StandardNameOf(item) ? created : nullptr;
  }
  const KOVIDftStandard_var standard = context.standard;
  if (!Present(standard)) return nullptr;
  factory->SetStandard(standard);
  const KOVIDifStdLinkManagerOwner_var created = creator->CreatePLMTemplate(factory);
  const bool hasStandard =
      Present(created) && Present(KOVDifStandardAccess::GetDifStandardRep(created));
  return hasStandard ? created.Impl() : nullptr;
}

KOVIDifTemplateMain_var GetMainOfTemplate(const KOVIDifTemplateLibraryAccess_var& component) {
  if (!Present(component)) return nullptr;
  KOVBaseUnknown_var main;
  component->GetMainObject(main);
  return Present(main) ? main : nullptr;
}

/// Answers the template's main object.
KOVBaseUnknown_var GetOrCreateTemplate(Context& context, const KOVBaseUnknown_var& item) {
  if (KOVBaseUnknown_var known = context.GetTemplateMain(item)) return known;
  const KOVIPLMComponent_var component = NewPLMTemplate(context, item);
  if (!Present(component) || !Present(context.rootsBag, "") ||
      !Succeeded(context.rootsBag->InsertRoot(component))) {
    return nullptr;
  }
  const KOVIDifTemplateMain_var main = GetMainOfTemplate(component);
  return Present(main) && Succeeded(context.RegisterTemplate(item, main, component)) ? main.Impl()
                                                                                     : nullptr;
}

/// Turns the dittos in a template from the drawing's details to the templates of those. A detail
/// that shows none leaves its template's list unread.
void RepointDittos(const Context& context, const KOVBaseUnknown_var& detail,
                   const KOVBaseUnknown_var& main) {
  if (ListDittosInFeatureList(detail).IsEmpty()) return;
  for (const KOVI2DDitto_var& ditto : ListDittosInFeatureList(main)) {
    const KOVBaseUnknown_var source = ResolveMirrorDetail(ditto->Detail());
    if (!source) continue;
    const KOVBaseUnknown_var published = context.GetTemplateMain(source);
    if (Present(published)) Repoint(ditto, CopyDetailInto(main, published));
  }
}

/// Logs each ditto of a template whose detail is no external one of the template's own document.
HRESULT CheckImportedLinks(const KOVBaseUnknown_var& component) {
  if (!Present(component)) return E_UNEXPECTED;
  const KOVBaseUnknown_var main = GetMainOfTemplate(component);
  const KOVILinkableObject_var linkable = main;
  if (!main || !Present(linkable) || !Present(linkable->GetDocument())) return E_UNEXPECTED;
  if (!Is<KOVI2DDetail>(main)) return S_OK;

  for (const KOVI2DDitto_var& ditto : ListDittosInFeatureList(main)) {
    const KOVISpecObject_var instance = ditto;
    const KOVISpecObject_var detail = ditto->Detail();
    if (!Present(instance) || !Present(detail)) continue;
    const KOVIContainer_var ownContainer = instance->GetFeatContainer();
    const KOVIContainer_var detailContainer = detail->GetFeatContainer();
    const KOVDocument_var ownDocument = KOVDocumentOf(instance);
    const KOVDocument_var detailDocument = KOVDocumentOf(detail);
    if (!Present(ownContainer) || !Present(ownDocument) || !Present(detailContainer) ||
        !Present(detailDocument)) {
      continue;
    }
    if (Holds(detailContainer != ownContainer)) Holds(detailDocument == ownDocument);
  }
  return S_OK;
}

HRESULT AppendComponents(const Context& context, const KOVObjectSet& items, Objects& templates) {
  for (const KOVBaseUnknown_var& item : items) {
    const KOVBaseUnknown_var component = context.GetTemplateComponent(item);
    if (!Present(component)) return E_UNEXPECTED;
    templates.Append(component);
  }
  return S_OK;
}

HRESULT _CollectAllDetailsAndDependencies(Context& context, KOVObjectSet items,
                                          Objects& templates) {
  if (items.List().IsEmpty()) return S_FALSE;
  ResolveStandardName(context, items.List());

  KOVObjectSet details(ListOf<KOVI2DDetail>(items));
  CollectDependencies(context, details);
  const std::optional<Objects> ordered = OrderByDependencies(context, details.List());
  if (!Holds(ordered.has_value(), "Details depend on each other")) return E_UNEXPECTED;

  Objects sources = items.List();
  sources.RemoveIf([&](const KOVBaseUnknown_var& item) { return details.Contains(item); });
  sources.AppendAll(*ordered);
  std::vector<Imported> imported;
  for (const KOVBaseUnknown_var& source : sources) {
    if (!Present(GetOrCreateTemplate(context, source))) continue;
    const KOVBaseUnknown_var component = context.GetTemplateComponent(source);
    if (!Present(component)) return E_UNEXPECTED;
    imported.push_back({source, component});
  }

  for (const KOVBaseUnknown_var& detail : *ordered) {
    const KOVBaseUnknown_var component = context.GetTemplateComponent(detail);
    if (!Present(component)) return E_UNEXPECTED;
    const KOVBaseUnknown_var main = context.GetTemplateMain(detail);
    if (!Present(main)) return E_UNEXPECTED;
    RepointDittos(context, detail, main);
    if (FAILED(CheckImportedLinks(component))) Holds(false);
  }

  const bool saved = imported.empty() || Succeeded(KOVAdpProtectedSaver().Save());
  StoreThumbnails(imported);

  for (const KOVBaseUnknown_var& detail : details) items.Insert(detail);
  return SUCCEEDED(AppendComponents(context, items, templates)) && saved ? S_OK : E_UNEXPECTED;
}

}  // namespace

HRESULT library::CreateTemplates(Context& context, const Objects& features,
                                 KOVOmbLifeCycleRootsBag& bag, Objects& templates) {
  if (features.IsEmpty()) return S_FALSE;
  if (context.standard && !Succeeded(bag.InsertRoot(context.standard))) return E_UNEXPECTED;
  KOVObjectSet candidates;
  if (FAILED(CollectCandidates(features, candidates))) return E_UNEXPECTED;

  HRESULT status = S_OK;
  {
    context.rootsBag = &bag;
    const KOVScopeGuard release([&] { context.rootsBag = nullptr; });
    status = _CollectAllDetailsAndDependencies(context, std::move(candidates), templates);
  }
  for (const KOVBaseUnknown_var& each : templates) Present(each);
  return status;
}

HRESULT KOVDbiLibraryToolbox::CreatePLMTemplateFromFeatures(const Objects& features,
                                                            KOVOmbLifeCycleRootsBag& bag,
                                                            Objects& templates,
                                                            const KOVBaseUnknown_var& standard) {
  Context context;
  context.standard = standard;
  return CreateTemplates(context, features, bag, templates);
}

HRESULT KOVDbiLibraryToolbox::CreatePLMTemplateFromFeatures(const Objects& features,
                                                            KOVOmbLifeCycleRootsBag& bag,
                                                            Objects& templates,
                                                            const KOVUnicodeString& standardName) {
  Context context;
  context.standardName = standardName;
  return CreateTemplates(context, features, bag, templates);
}
