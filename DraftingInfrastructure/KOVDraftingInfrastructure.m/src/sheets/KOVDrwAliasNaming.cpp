/*
 * Stamps a record with a naming level during capture and compares that level during replay: a
 * recorded 0 is below 1 and means the former names.
 */
#include "KOVDrwAliasNaming.h"

#include "KOVRecord.h"

bool UsesFormerAliasNaming() {
  static const bool former = [] {
    constexpr const char* kLevelName = "newAliasName";
    constexpr int kLevel = 1;
    KOVRecord* record = KOVRecord::GetMain();
    if (record == nullptr) return false;
    if (record->IsCapturing()) record->SetSoftwareRecordLevel(kLevelName, kLevel);
    return record->IsReplaying() && record->GetSoftwareRecordLevel(kLevelName) < kLevel;
  }();
  return former;
}
