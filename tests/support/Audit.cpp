/*
 * Keeps a list of rules and runs each of them on every feature that AllFeatures finds in a
 * document. Rules enter the list when their AuditRule constants are constructed, before a test
 * calls Audit. A rule returns at its first fault, so a feature adds at most one line per rule.
 */
#include "Audit.h"

#include "Dump.h"

namespace {

// A static inside a function is built on the first call, so rules in other source files can
// register whatever the order in which the files' constants are initialized.
std::vector<AuditRule::Check>& Rules() {
  static std::vector<AuditRule::Check> rules;
  return rules;
}

const AuditRule kOneFather([](KOVFeature& feature) -> const char* {
  const KOVFeature* father = feature.Father();
  if (father != nullptr && father->GetPosition(feature.FatherKey(), &feature) == 0) {
    return "its father does not hold it";
  }
  KOVObjectSet seen;
  for (const KOVFeature_var& component : feature.Components()) {
    if (!seen.Insert(component)) return "it holds a component twice, or a deleted one";
    if (component->Father() != &feature) return "one of its components has another father";
  }
  return nullptr;
});

const AuditRule kLinksLive([](KOVFeature& feature) -> const char* {
  for (const KOVISpecAttrKey_var& key : feature.ListKeys()) {
    if (key->GetListType() != KOVAttrKind::Link) continue;
    for (const KOVValue& link : feature.Values(key)) {
      // Deletion is tested first, so the next line asks only living features for their document.
      if (link.Object()->IsNull()) return "it links to a deleted feature";
      if (link.Feature()->Document() != feature.Document()) return "it links to another document";
    }
  }
  const std::span<const KOVValue> reference = feature.Values(KOVFeature::kReference);
  // The source of an external detail may go with its own document.
  if (!reference.empty() && reference[0].Object()->IsNull() &&
      reference[0].Feature()->Document() == feature.Document()) {
    return "its reference is deleted";
  }
  for (const KOVValue& user : feature.Users()) {
    if (user.Object()->IsNull()) return "a deleted feature still counts as linking to it";
  }
  return nullptr;
});

}  // namespace

// Keeps only the function pointer, which is why a rule must be a lambda without captures.
AuditRule::AuditRule(Check check) { Rules().push_back(check); }

std::vector<std::string> Audit(const KOVDocument_var& document) {
  std::vector<std::string> findings;
  for (const KOVFeature_var& feature : AllFeatures(document)) {
    for (AuditRule::Check check : Rules()) {
      // A finding reads like "DrwRelation 7: its father does not hold it", with the type and id in
      // front.
      if (const char* fault = check(*feature)) {
        findings.push_back(feature->IsA() + (' ' + std::to_string(feature->Id())) + ": " + fault);
      }
    }
  }
  return findings;
}
