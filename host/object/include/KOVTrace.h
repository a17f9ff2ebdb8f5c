// Development traces. A trace costs one test while its channel is off.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "KOVHandle.h"

/// One argument of a format: a number, a text, an address, or a function that gives one of these
/// and is called only when the line is printed. A handle prints as the address of its
/// implementation.
class KOVFormatArg {
 public:
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  KOVFormatArg(T number) : value_(static_cast<long long>(number)) {}
  KOVFormatArg(double number) : value_(number) {}
  KOVFormatArg(const char* text) : value_(std::string(text != nullptr ? text : "(null)")) {}
  KOVFormatArg(std::string_view text) : value_(std::string(text)) {}
  KOVFormatArg(std::string text) : value_(std::move(text)) {}
  KOVFormatArg(const void* address) : value_(reinterpret_cast<long long>(address)) {}
  template <class I>
  KOVFormatArg(const KOVHandle<I>& object) : KOVFormatArg(object.Impl()) {}
  template <std::invocable F>
  KOVFormatArg(const F& compute) : KOVFormatArg(compute()) {}

  const std::variant<long long, double, std::string>& Value() const { return value_; }

 private:
  std::variant<long long, double, std::string> value_;
};

/// Formats as `printf` does, except that each argument's own type decides how it is read.
std::string KOVFormatText(std::string_view format, std::initializer_list<KOVFormatArg> arguments);

/// The blanks for the depth of the open trace scopes. Pass it uncalled as an argument.
std::string g_KOVDbiTraceIndent();

/// A named channel that writes to "STDERR". It starts active when the environment variable
/// KOV_TRACES, a list separated by commas, holds its name or "all".
class KOVTrace {
 public:
  KOVTrace(const char* name, const char* description, int level);
  KOVTrace(const KOVTrace&) = delete;
  KOVTrace& operator=(const KOVTrace&) = delete;
  ~KOVTrace();

  static KOVTrace* Find(std::string_view name);

  std::string_view Name() const { return name_; }
  std::string_view Description() const { return description_; }
  int Level() const { return level_; }
  bool IsActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  template <class... Args>
  void Print(const char* format, const Args&... args) const {
    if (active_) Write(KOVFormatText(format, {args...}));
  }

  /// For the formats that begin with a "%s" for the indentation.
  template <class... Args>
  void Indented(const char* format, const Args&... args) const {
    Print(format, g_KOVDbiTraceIndent, args...);
  }

  static void Write(std::string_view text);

 private:
  const char* name_;
  const char* description_;
  int level_;
  bool active_;
};

/// Traces the entry into a scope and the exit from it, and indents what is traced in between.
class KOVDbiTraAutoInOutAndIndent {
 public:
  template <class... Args>
  KOVDbiTraAutoInOutAndIndent(const KOVTrace& channel, const char* name, const char* format = "\n",
                              const Args&... args) {
    if (channel.IsActive()) Enter(name, KOVFormatText(format, {args...}));
  }
  KOVDbiTraAutoInOutAndIndent(const KOVDbiTraAutoInOutAndIndent&) = delete;
  KOVDbiTraAutoInOutAndIndent& operator=(const KOVDbiTraAutoInOutAndIndent&) = delete;
  ~KOVDbiTraAutoInOutAndIndent() {
    if (!line_.empty()) Leave();
  }

 private:
  void Enter(const char* name, const std::string& details);
  void Leave() const;

  std::string line_;
};

using KOVTraceScope = KOVDbiTraAutoInOutAndIndent;
