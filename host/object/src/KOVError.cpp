/*
 * Errors, their message texts and the error log meet here. Catalogs fill one table of texts, from
 * which an error takes its message when it is made. Log messages go to the redirected sink, or to
 * the trace output when there is none. One slot for the process keeps the last error beside its
 * status, until a caller with that status takes it.
 */
#include "KOVError.h"

#include <map>

#include "KOVLists.h"
#include "KOVTrace.h"

namespace {

KOVErrorLog::Sink& CurrentSink() {
  static auto* sink = new KOVErrorLog::Sink;
  return *sink;
}

// The keys are views and the texts bare pointers, so what a catalog is built from must last as
// long as the process.
auto& Texts() {
  static auto* texts = new std::map<std::pair<std::string_view, std::string_view>, const char*>;
  return *texts;
}

const KOVMsgCatalog kObjectErrors{"KOVObjectError",
                                  {{"NullHandle", "An operation was called on an empty handle."},
                                   {"BadPosition", "A position lies outside its list."}}};

}  // namespace

void KOVErrorLog::Write(std::string_view message) {
  if (CurrentSink()) {
    CurrentSink()(message);
  } else {
    KOVTrace::Write(message);
    if (!message.ends_with('\n')) KOVTrace::Write("\n");
  }
}

// Returns the former sink, so that the caller can put it back. An empty sink restores the trace
// output.
KOVErrorLog::Sink KOVErrorLog::Redirect(Sink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

void KOV::ReportAssertion(const char* kind, const char* detail, const KOVHere& where) {
  KOVErrorLog::Write(KOVFormatText(">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                                   {kind, detail, where.file_name(), where.line()}));
}

KOVMsgCatalog::KOVMsgCatalog(const char* catalog,
                             std::initializer_list<std::pair<const char*, const char*>> texts) {
  // A key that the catalog already has gets the later text.
  for (const auto& [key, text] : texts) Texts()[{catalog, key}] = text;
}

std::optional<KOVUnicodeString> KOVMsgCatalog::Find(std::string_view catalog,
                                                    std::string_view key) {
  auto found = Texts().find({catalog, key});
  if (found == Texts().end()) return std::nullopt;
  return found->second;
}

// Without a catalog text the key serves as the message. This needs key_ to be initialized before
// message_.
KOVError::KOVError(unsigned id, std::string_view messageKey, std::string_view catalog)
    : id_(id),
      key_(messageKey),
      catalog_(catalog),
      message_(KOVMsgCatalog::Find(catalog, messageKey).value_or(key_)) {}

KOVError* KOVError::Setup(const char* file, int line) {
  file_ = file != nullptr ? file : "";
  line_ = line;
  return this;
}

void KOVRaiseNullHandle() { throw KOVError("NullHandle", "KOVObjectError"); }

void KOVRaiseBadPosition() { throw KOVError("BadPosition", "KOVObjectError"); }

static std::pair<HRESULT, KOVHandle<KOVError>>& LastError() {
  static std::pair<HRESULT, KOVHandle<KOVError>> last;
  return last;
}

// Keeps a copy, so this error may end before it is fetched.
HRESULT KOVError::KOVSetLastError(HRESULT status) const {
  LastError() = {status, KOVNew<KOVError>(*this)};
  return status;
}

// Hands the error over once. After one is set with E_FAIL, asking with S_OK gives null and leaves
// it, asking with E_FAIL gives the error, and asking again gives null.
KOVHandle<KOVError> KOVError::KOVGetLastError(HRESULT status) {
  return LastError().first == status ? std::exchange(LastError().second, nullptr) : nullptr;
}
