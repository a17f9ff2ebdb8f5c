// The record of a user's work, as far as software levels go: a feature whose behaviour has changed
// notes its level while capturing, and behaves as that level did while replaying.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The main record is the latest one that exists.
class KOVRecord {
 public:
  enum class Mode { Capture, Replay };
  using Levels = std::map<std::string, int, std::less<>>;

  explicit KOVRecord(Mode mode, Levels levels = {});
  KOVRecord(const KOVRecord&) = delete;
  KOVRecord& operator=(const KOVRecord&) = delete;
  ~KOVRecord();

  static KOVRecord* GetMain();

  bool IsCapturing() const { return mode_ == Mode::Capture; }
  bool IsReplaying() const { return mode_ == Mode::Replay; }

  void SetSoftwareRecordLevel(std::string_view name, int level);
  /// 0 for a name that the record does not carry.
  int GetSoftwareRecordLevel(std::string_view name) const;

 private:
  Mode mode_;
  Levels levels_;
  KOVRecord* outer_;
};
