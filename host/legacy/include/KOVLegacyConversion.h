// The conversion of units of data from the older document generation.
//
// The registry and the engine work, but this host knows no legacy format: each converter of a real
// entity type says that it cannot convert.
#pragma once

#include <span>

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIUnitData, KOVIProjectFlag);

/// A unit is `count` entities of one type, in the format `format`. Statuses are 0 for success.
class KOVIUnitData : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIUnitData, KOVBaseUnknown);

 public:
  virtual int ReadUnit(int entityType, int count, int format) = 0;
  virtual int ImportUnit(int entityType, int count, int format) = 0;
  virtual int CloseUnit() = 0;
};

/// The flags by which a legacy project marks a container.
class KOVIProjectFlag : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIProjectFlag, KOVBaseUnknown);

 public:
  virtual KOVListValKOVUnicodeString GetRequiredFlags() = 0;
  virtual KOVListValKOVUnicodeString GetOptionalFlags() = 0;
};

namespace KOV {

/// Units of this format or a later one need no conversion.
constexpr int kCurrentUnitFormat = 2;

constexpr int kUnitInvalid = 1;
constexpr int kUnitWithoutConverter = 2;
constexpr int kUnitNotConverted = 3;

}  // namespace KOV

struct KOVLegacyConverter {
  const char* name;
  /// What converting a unit answers.
  int status = KOV::kUnitNotConverted;
};

/// For the entity types that have nothing to convert.
extern const KOVLegacyConverter cvnothing;
extern const KOVLegacyConverter cvt001, cvt004, cvt005, cvt006, cvt007, cvt008, cvt009, cvt012,
    cvt013, cvt016, cvt017, cvt036, cvt080, cvt081, cvt082, cvt083, cvt084, cvt085, cvt086, cvt087,
    cvt088, cvt089, cvt090, cvt091, cvt092, cvt093, cvt100, cvt101, cvt102, cvt153, cvt154, cvt202,
    cvt246, cvt247, cvt248, cvt249, cvt253, cvt254, cvt255, cvttct;

struct KOVLegacyRegistration {
  int entityType;
  const KOVLegacyConverter* converter;
  bool isSecondary;
};

/// Empties the registry.
void kovinit();
/// These register the converter of a primary, and of a secondary entity type.
void kovntinitp(int entityType, const KOVLegacyConverter& converter);
void kovntinits(int entityType, const KOVLegacyConverter& converter);
/// In the order of their registration.
std::span<const KOVLegacyRegistration> KOVLegacyRegistrations();

/// Examines a unit, and sets `needsConversion` when it leaves the unit for the engine.
void cvtoolw(int entityType, int count, int format, int& needsConversion, int& status);
/// Runs the converter of the unit that was left for it, if any.
void kovntengine(int& status);
