/*
 * Keeps the record built last as the main one, linked to its predecessor, and stores levels by
 * name, with 0 for an unknown name.
 */
#include "KOVRecord.h"

#include <utility>

namespace {

KOVRecord* mainRecord = nullptr;

}  // namespace

KOVRecord::KOVRecord(Mode mode, Levels levels)
    : mode_(mode), levels_(std::move(levels)), outer_(std::exchange(mainRecord, this)) {}

// Records must end in reverse order of construction, or mainRecord goes astray.
KOVRecord::~KOVRecord() { mainRecord = outer_; }

KOVRecord* KOVRecord::GetMain() { return mainRecord; }

void KOVRecord::SetSoftwareRecordLevel(std::string_view name, int level) {
  levels_.insert_or_assign(std::string(name), level);
}

int KOVRecord::GetSoftwareRecordLevel(std::string_view name) const {
  auto found = levels_.find(name);
  return found != levels_.end() ? found->second : 0;
}
