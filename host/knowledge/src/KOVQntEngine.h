#pragma once

#include "KOVFeature.h"
#include "KOVQntRelation.h"

/// Evaluates relations from a queue, so that a chain of any length needs no recursion.
class KOVQntEngine {
 public:
  /// Evaluates what reads the parameter: at once, or after the evaluation that is under way.
  static void ParameterChanged(KOVFeature& parameter);
  /// Runs `body` as the evaluation of `relation`, then what it has woken.
  static KOVQnt::Boolean Run(KOVFeature& relation, const std::function<KOVQnt::Boolean()>& body);
  /// Deletes the relations that read or write the parameter.
  static void ParameterGoes(KOVFeature& parameter);
};
