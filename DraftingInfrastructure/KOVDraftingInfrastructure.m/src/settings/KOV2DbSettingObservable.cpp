/*
 * Reads settings from a repository and gives them out as a boolean, a colour or an integer. Create
 * picks the class for the kind and makes a first read. Each getter reads again before it answers,
 * and RefreshValue compares a new read with the one before. All of them go through Read, which
 * leaves its result in `value_`.
 */
#include "KOV2DbSettingObservable.h"

#include <bit>

namespace {

class KOV2DbBoolSettingObservable : public KOV2DbSettingObservable {
 public:
  using KOV2DbSettingObservable::KOV2DbSettingObservable;

  HRESULT GetBoolean(bool& value) override {
    if (!Read()) return E_UNEXPECTED;
    value = value_[0] != 0;
    return S_OK;
  }

 private:
  bool Read() override {
    int number = 0;
    if (!ReadNumbers(&number, 1)) return false;
    // Every number but 0 is kept as 1, so a change from 1 to 2 does not count as a change.
    value_[0] = number != 0 ? 1 : 0;
    return true;
  }
};

/// `Number` is how the repository holds the colour.
template <class Number>
class KOV2DbColorSettingObservable : public KOV2DbSettingObservable {
 public:
  using KOV2DbSettingObservable::KOV2DbSettingObservable;

  HRESULT GetColor(int& red, int& green, int& blue) override {
    if (!Read()) return E_UNEXPECTED;
    red = value_[0];
    green = value_[1];
    blue = value_[2];
    return S_OK;
  }

 private:
  bool Read() override {
    // Read into a local array first, so that a failed read leaves the last value whole.
    std::array<Number, 3> color{};
    if (!ReadNumbers(color.data(), 3)) return false;
    // Copies the bits of three numbers as they are, which needs `Number` to be as large as int. An
    // unsigned 255 stays 255; one beyond the range of int would come out negative.
    value_ = std::bit_cast<Value>(color);
    return true;
  }
};

class KOV2DbIntSettingObservable : public KOV2DbSettingObservable {
 public:
  using KOV2DbSettingObservable::KOV2DbSettingObservable;

  HRESULT GetInt(int& value) override {
    if (!Read()) return E_UNEXPECTED;
    value = value_[0];
    return S_OK;
  }

 private:
  // Fills only the first number. The other two stay 0, so comparing whole values still works.
  bool Read() override { return ReadNumbers(value_.data(), 1); }
};

}  // namespace

KOV2DbSettingObservable_var KOV2DbSettingObservable::Create(
    const KOVSysSettingRepository& repository, const KOVString& key, KOV2DbSettingKind kind) {
  // Stays null for a kind that no case names, and is then returned as null.
  KOV2DbSettingObservable_var observable;
  switch (kind) {
    case KOV2DbSettingKind::Boolean:
      observable = KOVNew<KOV2DbBoolSettingObservable>(repository, key);
      break;
    case KOV2DbSettingKind::Color:
      observable = KOVNew<KOV2DbColorSettingObservable<int>>(repository, key);
      break;
    case KOV2DbSettingKind::UnsignedColor:
      observable = KOVNew<KOV2DbColorSettingObservable<unsigned>>(repository, key);
      break;
    case KOV2DbSettingKind::Integer:
      observable = KOVNew<KOV2DbIntSettingObservable>(repository, key);
      break;
  }
  // The first value is only a starting point for telling changes; one that is missing stays 0.
  if (observable) Holds(observable->Read());
  return observable;
}

HRESULT KOV2DbSettingObservable::RefreshValue(bool& changed) {
  // Copied first because Read overwrites `value_`. If a colour goes from 0, 0, 0 to 0, 0, 255, the
  // copies differ and `changed` becomes true; after a failed read `changed` is not touched.
  const Value before = value_;
  if (!Holds(Read())) return E_UNEXPECTED;
  changed = value_ != before;
  return S_OK;
}
