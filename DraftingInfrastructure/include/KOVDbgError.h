#pragma once

#include <span>

#include "KOVError.h"

/// A host error that also carries a debug text, and the services that word diagnostics for
/// developers. This library shows no panel: its notifications answer that execution goes on.
class KOV_EXPORT KOVDbgError : public KOVError {
  KOV_CLASS(KOVDbgError, KOVError, Component, "KOVNull");

 public:
  /// What the user may answer to a notification.
  static constexpr int kBreak = 0;
  static constexpr int kContinue = 1;
  static constexpr int kContinueAndSilence = 2;

  using KOVError::KOVError;

  /// The class cannot be created without a message: always null.
  static KOVBaseUnknown* CreateItself() { return nullptr; }
  KOVHandle<KOVDbgError> CloneSelf() const;
  [[noreturn]] void raise() const override;

  KOVDbgError* Self() { return this; }
  KOVDbgError* Setup(const char* file, int line);
  /// Keeps a source file that the error already names. A line that is not positive is left out.
  void SetFileLineIfNone(const char* file, int line);

  /// These two accept debug information, and keep none.
  void AddDebugInfo(const KOVError* /*cause*/) {}
  void AddDebugInfo(const char* /*text*/) {}
  /// The message; empty for an error without a message key.
  KOVUnicodeString GetDebugInfos() const;

  /// The identifiers that this class defines: none.
  virtual std::span<const unsigned> GetErrorTable() const { return {errorTable, errorTableLength}; }
  virtual KOVUnicodeString FailureTitle() const { return {}; }
  virtual bool PanelAllowed() const { return true; }
  virtual void SetPanelAllowed(bool /*allowed*/) {}
  /// Whether the user asked to break, which without a panel is never.
  bool ShowDebugPanel() const { return ShowDebugPanel(GetDebugInfos()); }

  static bool GlobalPanels() { return __AllPanelsAllowed; }
  static void SetGlobalPanels(bool allowed) { __AllPanelsAllowed = allowed; }
  static bool WarningPanels() { return __WarningPanelsAllowed; }
  static void SetWarningPanels(bool allowed) { __WarningPanelsAllowed = allowed; }

  /// Appends the type, message and source position of `error`, if there is one.
  static void AddErrorInfosToString(const KOVError* error, KOVUnicodeString& text);

  /// These two act only in a development stage, and answer whether to break into the debugger.
  static bool DbgNotif(const char* file, int line, const char* text, const KOVError* cause);
  static bool ErrBreak(const char* file, int line, KOVDbgError* error, const char* text,
                       const KOVError* cause);

  /// The user's answer to a panel; always `kContinue`.
  static int NotifyBreak(const KOVUnicodeString& text, const KOVUnicodeString& title);
  static int NotifyBreak(const KOVUnicodeString& text, const KOVUnicodeString& title,
                         const char* file, int line);

  static bool __AllPanelsAllowed;
  static bool __WarningPanelsAllowed;
  static const unsigned* const errorTable;
  static const std::size_t errorTableLength;

 protected:
  KOVDbgError(const KOVDbgError&) = default;
  KOVDbgError& operator=(const KOVDbgError&) = default;

  bool ShowDebugPanel(const KOVUnicodeString& /*text*/) const { return IsDebuggerAttached(); }

 private:
  static bool IsDebuggerAttached() { return false; }
  static void AppendFileLine(KOVUnicodeString& text, std::string_view file, int line);

  KOVUnicodeString debugText_;
};
