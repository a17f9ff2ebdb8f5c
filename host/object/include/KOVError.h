// Host errors and the message catalogs that word them.
#pragma once

#include <exception>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "KOVChecks.h"
#include "KOVHandle.h"
#include "KOVStrings.h"

/// Declares texts of a catalog, as a constant of the file that owns them.
class KOVMsgCatalog {
 public:
  KOVMsgCatalog(const char* catalog,
                std::initializer_list<std::pair<const char*, const char*>> texts);

  static std::optional<KOVUnicodeString> Find(std::string_view catalog, std::string_view key);
};

/// An error of the host, thrown as a C++ exception. An error frame is a `try` that catches this
/// class alone.
class KOVError : public KOVBaseUnknown, public std::exception {
  KOV_CLASS(KOVError, KOVBaseUnknown, Component);

 public:
  explicit KOVError(unsigned id, std::string_view messageKey = {}, std::string_view catalog = {});
  KOVError(std::string_view messageKey, std::string_view catalog)
      : KOVError(0, messageKey, catalog) {}

  unsigned GetId() const { return id_; }
  const KOVString& GetMsgId() const { return key_; }
  const KOVString& GetMsgCatalog() const { return catalog_; }
  /// The catalog's text for the key, or else the key.
  const KOVUnicodeString& GetNLSMessage() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  /// Where the error arose: empty and -1 until they are set.
  const KOVString& GetSourceFileName() const { return file_; }
  int GetSourceLineNumber() const { return line_; }
  void SetSourceFileName(std::string_view file) { file_ = file; }
  void SetSourceLineNumber(int line) { line_ = line; }
  KOVError* Setup(const char* file, int line);

  /// Leaves this error behind for whoever gets `status`, and answers that status.
  HRESULT KOVSetLastError(HRESULT status) const;
  /// Takes the error that was left with `status`; null when there is none.
  static KOVHandle<KOVError> KOVGetLastError(HRESULT status);

  /// Throws a copy. A derived class overrides it to keep its type.
  [[noreturn]] virtual void raise() const { throw *this; }

 private:
  unsigned id_;
  KOVString key_;
  KOVString catalog_;
  KOVUnicodeString message_;
  KOVString file_;
  int line_ = -1;
};
