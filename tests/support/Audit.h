// What must hold in every document, whatever was done to it.
#pragma once

#include <string>
#include <vector>

#include "KOVFeature.h"

/// One line per broken rule; empty for a sound document.
std::vector<std::string> Audit(const KOVDocument_var& document);

/// A rule that the audit tries on every feature and container, declared as a constant of its file.
/// It answers what is wrong with the feature, or null.
class AuditRule {
 public:
  using Check = const char* (*)(KOVFeature& feature);
  explicit AuditRule(Check check);
};
