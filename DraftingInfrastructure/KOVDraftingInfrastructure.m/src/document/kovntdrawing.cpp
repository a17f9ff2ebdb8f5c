/*
 * Converts the unit data of older documents through a registry of converters keyed by entity type.
 * ReadUnit and ImportUnit do the same work: they enter the table below into the registry, ask
 * cvtoolw whether a conversion is needed, and run the engine if so. CloseUnit has nothing to
 * release.
 */
#include "ties/KOVIUnitData.h"

namespace {

// The converter is held by reference. A row that names no entry function uses kovntinitp; the row
// of type 46 names kovntinits instead.
struct Row {
  int entityType;
  const KOVLegacyConverter& converter;
  void (*enter)(int, const KOVLegacyConverter&) = kovntinitp;
};

// Several types may share a converter, as 98 and 133 share cvttct. The rows are entered from first
// to last.
const Row kConverters[] = {
    {1, cvt001},      {4, cvt004},   {5, cvt005},    {6, cvt006},    {7, cvt007},
    {8, cvt008},      {9, cvt009},   {12, cvt012},   {13, cvt013},   {16, cvt016},
    {17, cvt017},     {36, cvt036},  {153, cvt153},  {154, cvt154},  {246, cvt246},
    {247, cvt247},    {248, cvt248}, {249, cvt249},  {253, cvt253},  {254, cvt254},
    {255, cvt255},    {80, cvt080},  {81, cvt081},   {82, cvt082},   {83, cvt083},
    {84, cvt084},     {85, cvt085},  {86, cvt086},   {87, cvt087},   {88, cvt088},
    {89, cvt089},     {90, cvt090},  {91, cvt091},   {92, cvt092},   {93, cvt093},
    {98, cvttct},     {100, cvt100}, {101, cvt101},  {102, cvt102},  {133, cvttct},
    {143, cvnothing}, {202, cvt202}, {2, cvnothing}, {3, cvnothing}, {46, cvnothing, kovntinits},
    {48, cvnothing}};

void RegisterLegacyConverters() {
  kovinit();
  for (const Row& row : kConverters) row.enter(row.entityType, row.converter);
}

// The table is entered anew on every call, before cvtoolw is asked. The engine is skipped when
// cvtoolw sets an error status, which is returned as it is, or when no conversion is needed, which
// returns 0.
int ConvertLegacyUnitData(int entityType, int count, int format) {
  RegisterLegacyConverters();  // Other applications fill the same registry.
  int needsConversion = 0;
  int status = 0;
  cvtoolw(entityType, count, format, needsConversion, status);
  if (status == 0 && needsConversion != 0) kovntengine(status);
  return status;
}

}  // namespace

/// Hands a drawing's data of the older document generation to the legacy converters.
class kovntdrawing : public KOVBaseUnknown {
  KOV_CLASS(kovntdrawing, KOVBaseUnknown, DataExtension, "KOVAppliDrwCont", "KOV2DLCont",
            "KOVDrwCont");

 public:
  int ReadUnit(int entityType, int count, int format) {
    return ConvertLegacyUnitData(entityType, count, format);
  }
  int ImportUnit(int entityType, int count, int format) {
    return ConvertLegacyUnitData(entityType, count, format);
  }
  int CloseUnit() { return 0; }
};

KOV_REGISTER_TIE(KOVIUnitData, kovntdrawing);
