/*
 * Turns a document or feature into text in two passes over the tree: the first numbers the
 * features depth first, the second prints them in that order. Links are written as these numbers,
 * so numbering must be complete before printing starts. AllFeatures walks the containers on its
 * own and does not use the numbers.
 */
#include "Dump.h"

#include <unordered_map>

#include "KOVTrace.h"

namespace {

// An object that is no container gives an empty list, so callers may pass any feature.
KOVList<KOVFeature_var> Members(const KOVBaseUnknown_var& object) {
  const KOVIContainer_var container = object;
  if (!container) return {};
  return ListOf<KOVFeature>(container->ListMembers(KOVFeature::ClassName()));
}

std::vector<std::pair<std::string, KOVAttr>> Attributes(const KOVFeature& feature) {
  std::vector<std::pair<std::string, KOVAttr>> attributes{{"(name)", KOVFeature::kName},
                                                          {"(reference)", KOVFeature::kReference}};
  for (const KOVISpecAttrKey_var& key : feature.ListKeys()) {
    attributes.emplace_back(key->GetName(), key);
  }
  return attributes;
}

class Dumper {
 public:
  explicit Dumper(KOVFeature& root) {
    Number(root, 0);
    for (const auto& [feature, depth] : order_) Print(*feature, std::string(2UL * depth, ' '));
  }

  std::string text;

 private:
  void Number(KOVFeature& feature, int depth) {
    order_.emplace_back(&feature, depth);
    // Taken after the append, so the root gets 1 and its first child 2.
    numbers_.emplace(&feature, order_.size());
    for (const auto& [name, key] : Attributes(feature)) {
      for (const KOVValue& value : feature.Values(key)) {
        // Only components are followed. Following links too could run in circles or leave the
        // tree.
        if (value.GetTag() == KOVValue::Tag::Component) Number(*value.Feature(), depth + 1);
      }
    }
    for (const KOVFeature_var& member : Members(&feature)) {
      // A member with a father is reached through that father's components, and would be numbered
      // twice if it were taken here as well.
      if (member->Father() == nullptr) Number(*member, depth + 1);
    }
  }

  void Print(const KOVFeature& feature, const std::string& indent) {
    text += KOVFormatText("%s#%d %s", {indent, numbers_.at(&feature), feature.IsA()});
    for (const auto& [name, key] : Attributes(feature)) {
      // The first value follows the attribute's name, later ones a comma: two links give "
      // Out=#3,#4". An attribute without values prints nothing.
      for (std::string lead = ' ' + name + '='; const KOVValue& value : feature.Values(key)) {
        text += std::exchange(lead, ",") + Describe(value);
      }
    }
    text += '\n';
  }

  std::string Describe(const KOVValue& value) const {
    if (const KOVBaseUnknown* object = value.Object()) {
      auto number = numbers_.find(object);
      if (number != numbers_.end()) return '#' + std::to_string(number->second);
      // An object outside the dump has no number, so only its type is shown.
      return std::string("<outside ") + object->IsA() + '>';
    }
    if (value.GetTag() == KOVValue::Tag::Text) return '"' + std::string(value.Text()) + '"';
    // Seventeen significant digits tell any two different doubles apart.
    if (value.GetTag() == KOVValue::Tag::Real) return KOVFormatText("%.17g", {value.Real()});
    return std::to_string(value.Integer());
  }

  std::vector<std::pair<KOVFeature*, int>> order_;
  std::unordered_map<const KOVBaseUnknown*, std::size_t> numbers_;
};

}  // namespace

std::string Dump(const KOVBaseUnknown_var& root) {
  const KOVDocument_var document = root;
  const KOVFeature_var top = document ? KOVBaseUnknown_var(document->GetCompoundContainer()) : root;
  return top ? Dumper(*top).text : "(null)\n";
}

KOVList<KOVFeature_var> AllFeatures(const KOVDocument_var& document) {
  KOVList<KOVFeature_var> all{document->GetCompoundContainer()};
  // The list grows while it is walked, and its size is read anew each round, so nested containers
  // are opened too.
  for (int position = 1; position <= all.Size(); ++position) all.AppendAll(Members(all[position]));
  return all;
}
