// The data warehouse: stamped streams, kept beside the representations that they belong to.
#pragma once

#include <ctime>
#include <optional>

#include "KOVPLMComponents.h"

KOV_HANDLES(KOVIPLMDwh, KOVILockBytes2);

/// A moment, in universal time.
class KOVTime {
 public:
  explicit KOVTime(std::time_t moment = std::time(nullptr)) { gmtime_r(&moment, &parts_); }

  int GetYear() const { return parts_.tm_year + 1900; }
  /// Counted from 1.
  int GetDayOfYear() const { return parts_.tm_yday + 1; }
  int GetHour() const { return parts_.tm_hour; }
  int GetMinute() const { return parts_.tm_min; }
  int GetSecond() const { return parts_.tm_sec; }

 private:
  std::tm parts_{};
};

class KOVILockBytes2 : public KOVBaseUnknown {
  KOV_INTERFACE(KOVILockBytes2, KOVBaseUnknown);

 public:
  virtual const std::string& Bytes() const = 0;
};

/// A stream in memory.
KOVILockBytes2_var KOVCreateMemILockBytes(std::string bytes);

/// A component as the warehouse names it.
struct KOVPLMID {
  static KOVPLMID GetPLMIDFromAdpIdentificator(const KOVIAdpPLMIdentificator_var& identifier) {
    return {identifier->GetPhysicalID()};
  }

  KOVUnicodeString physicalId;
};

struct KOVStampedStream {
  std::uint32_t stamp = 0;
  std::string bytes;
};

/// What a connection was opened with.
struct KOVPLMDwhLogin {
  KOVString repository;
  KOVString server;
  KOVString user;
  KOVString password;
  KOVString role;
  bool operator==(const KOVPLMDwhLogin&) const = default;
};

class KOVIPLMDwh : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMDwh, KOVBaseUnknown);

 public:
  /// This host has the one repository "PLM1", in memory and without accounts. E_ACCESSDENIED for
  /// any other, or without a user; E_FAIL while there is a connection.
  virtual HRESULT Connect(std::string_view repository, std::string_view server,
                          std::string_view user, std::string_view password,
                          std::string_view role) = 0;
  /// The stream waits for the next `Flush`. E_FAIL without a connection, E_INVALIDARG without a
  /// stream or a representation.
  virtual HRESULT StoreStream(const KOVPLMID& id, std::string_view name, std::uint32_t stamp,
                              const KOVILockBytes2_var& stream) = 0;
  virtual HRESULT Flush() = 0;
  /// What has not been flushed is lost.
  virtual HRESULT Close() = 0;
  /// What the last call of `Connect` was given, accepted or not; empty before the first. Nothing
  /// else keeps it, and the next call replaces it.
  virtual std::optional<KOVPLMDwhLogin> LastLogin() const = 0;
  /// Reading needs no connection.
  virtual std::optional<KOVStampedStream> ReadStream(const KOVPLMID& id,
                                                     std::string_view name) const = 0;
};

KOVIPLMDwh_var GetDwhFactory();
