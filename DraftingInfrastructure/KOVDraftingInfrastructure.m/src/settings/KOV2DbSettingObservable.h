// One setting with its observers.
#pragma once

#include "KOVE2DContSettingsObservableAdapter.h"

/// A getter of another kind than the setting's answers S_FALSE. The right one always reads the
/// repository; the last value read is kept only to tell whether the setting has changed.
class KOV2DbSettingObservable : public KOVDbiObservable {
  KOV_CLASS(KOV2DbSettingObservable, KOVDbiObservable, Component);

 public:
  /// Null for an unknown kind.
  static KOV2DbSettingObservable_var Create(const KOVSysSettingRepository& repository,
                                            const KOVString& key, KOV2DbSettingKind kind);

  KOV2DbSettingObservable(const KOVSysSettingRepository& repository, KOVString key)
      : repository_(repository), key_(std::move(key)) {}

  const KOVString& GetKey() const { return key_; }

  virtual HRESULT GetBoolean(bool& /*value*/) { return S_FALSE; }
  virtual HRESULT GetColor(int& /*red*/, int& /*green*/, int& /*blue*/) { return S_FALSE; }
  virtual HRESULT GetInt(int& /*value*/) { return S_FALSE; }
  HRESULT RefreshValue(bool& changed);

 protected:
  using Value = std::array<int, 3>;

  /// Reads the repository into `value_`, or logs an assertion and leaves it.
  virtual bool Read() = 0;

  template <class Number>
  bool ReadNumbers(Number* numbers, int count) const {
    return Holds(repository_.ReadAttr(key_, numbers, count) == count);
  }

  Value value_{};

 private:
  const KOVSysSettingRepository& repository_;
  KOVString key_;
};
