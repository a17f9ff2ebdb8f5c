#include "KOVLegacyConversion.h"

#include <optional>

namespace {

std::vector<KOVLegacyRegistration> registry;
std::optional<int> waitingEntityType;

}  // namespace

const KOVLegacyConverter cvnothing{"cvnothing", 0};
const KOVLegacyConverter cvt001{"cvt001"}, cvt004{"cvt004"}, cvt005{"cvt005"}, cvt006{"cvt006"},
    cvt007{"cvt007"}, cvt008{"cvt008"}, cvt009{"cvt009"}, cvt012{"cvt012"}, cvt013{"cvt013"},
    cvt016{"cvt016"}, cvt017{"cvt017"}, cvt036{"cvt036"}, cvt080{"cvt080"}, cvt081{"cvt081"},
    cvt082{"cvt082"}, cvt083{"cvt083"}, cvt084{"cvt084"}, cvt085{"cvt085"}, cvt086{"cvt086"},
    cvt087{"cvt087"}, cvt088{"cvt088"}, cvt089{"cvt089"}, cvt090{"cvt090"}, cvt091{"cvt091"},
    cvt092{"cvt092"}, cvt093{"cvt093"}, cvt100{"cvt100"}, cvt101{"cvt101"}, cvt102{"cvt102"},
    cvt153{"cvt153"}, cvt154{"cvt154"}, cvt202{"cvt202"}, cvt246{"cvt246"}, cvt247{"cvt247"},
    cvt248{"cvt248"}, cvt249{"cvt249"}, cvt253{"cvt253"}, cvt254{"cvt254"}, cvt255{"cvt255"},
    cvttct{"cvttct"};

void kovinit() {
  registry.clear();
  waitingEntityType.reset();
}

void kovntinitp(int entityType, const KOVLegacyConverter& converter) {
  registry.push_back({entityType, &converter, false});
}

void kovntinits(int entityType, const KOVLegacyConverter& converter) {
  registry.push_back({entityType, &converter, true});
}

std::span<const KOVLegacyRegistration> KOVLegacyRegistrations() { return registry; }

void cvtoolw(int entityType, int count, int format, int& needsConversion, int& status) {
  status = count < 0 || format < 0 ? kUnitInvalid : 0;
  needsConversion = count > 0 && format < kCurrentUnitFormat ? 1 : 0;
  if (status == 0 && needsConversion != 0) waitingEntityType = entityType;
}

void kovntengine(int& status) {
  const std::optional<int> entityType = std::exchange(waitingEntityType, std::nullopt);
  if (!entityType) return;
  const auto found = std::ranges::find(registry, *entityType, &KOVLegacyRegistration::entityType);
  status = found != registry.end() ? found->converter->status : kUnitWithoutConverter;
}
