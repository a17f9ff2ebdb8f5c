// What the view relation and its control relation have in common.
#pragma once

#include <optional>

#include "KOVDrwViewLink.h"
#include "ties/KOVIDescendants.h"
#include "ties/KOVIParmPathname.h"
#include "ties/KOVIParmRestore.h"
#include "ties/KOVIParmValuator.h"
#include "ties/KOVIQntManageUndo.h"
#include "ties/KOVIQntRelation.h"
#include "ties/KOVIZvoActivable.h"
#include "ties/LifeCycleObject.h"

/// The places in a relation's parameter lists.
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kAngle = 3;

/// Both accept anything, and do nothing with what is no parameter.
inline std::optional<double> ValueOf(const KOVIQntParm_var& parameter) {
  return parameter ? parameter->RealValue() : std::nullopt;
}
inline void Assign(const KOVIQntParm_var& parameter, double value) {
  if (parameter) parameter->SetValue(value);
}

/// Registers the interfaces that KOVQntRelation answers for `Class`.
#define KOV_REGISTER_RELATION(Class)          \
  KOV_REGISTER_TIE(KOVIQntManageUndo, Class); \
  KOV_REGISTER_TIE(KOVIQntRelation, Class);   \
  KOV_REGISTER_TIE(KOVIDescendants, Class);   \
  KOV_REGISTER_TIE(KOVIZvoActivable, Class);  \
  KOV_REGISTER_TIE(KOVIParmPathname, Class);  \
  KOV_REGISTER_TIE(KOVIParmRestore, Class);   \
  KOV_REGISTER_TIE(KOVIParmValuator, Class);  \
  KOV_REGISTER_TIE(LifeCycleObject, Class)
