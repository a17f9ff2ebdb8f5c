/*
 * Builds the debug text of an error and decides whether a development panel asks for a break.
 * DbgNotif composes a warning from an underlying error and a message, while ErrBreak completes an
 * existing error and lets it show its own panel. Both do nothing outside the development stage.
 * The answer to a warning can switch off later warnings through a flag that all errors share.
 */
#include "KOVDbgError.h"

#include "KOVEnvironment.h"

namespace {

void AppendSeparator(KOVUnicodeString& text) {
  if (!text.empty()) text += "\n------------------------------------------------------------\n";
}

}  // namespace

bool KOVDbgError::__AllPanelsAllowed = true;
bool KOVDbgError::__WarningPanelsAllowed = true;
// The null table goes with the length of zero below; the two must change together.
const unsigned* const KOVDbgError::errorTable = nullptr;
const std::size_t KOVDbgError::errorTableLength = 0;

KOVHandle<KOVDbgError> KOVDbgError::CloneSelf() const {
  // The handle adopts the new copy and so becomes its owner.
  return KOVHandle<KOVDbgError>::Adopt(new KOVDbgError(*this));
}

// Throws a copy whose type is KOVDbgError, so anything a derived class adds is not carried along.
void KOVDbgError::raise() const { throw *this; }

KOVDbgError* KOVDbgError::Setup(const char* file, int line) {
  KOVError::Setup(file, line);
  return this;
}

void KOVDbgError::SetFileLineIfNone(const char* file, int line) {
  // The first location recorded wins: an error passed through several places keeps the file where
  // it was first set.
  if (file == nullptr || !GetSourceFileName().empty()) return;
  SetSourceFileName(file);
  if (line > 0) SetSourceLineNumber(line);
}

KOVUnicodeString KOVDbgError::GetDebugInfos() const {
  return GetMsgId().empty() ? KOVUnicodeString() : GetNLSMessage();
}

void KOVDbgError::AppendFileLine(KOVUnicodeString& text, std::string_view file, int line) {
  if (file.empty()) return;
  if (!text.ends_with('\n')) text += '\n';
  text.append("File > ").append(file);
  // Zero is printed and a negative line is not. "a.cpp" with 12 gives "File > a.cpp" and, below
  // it, "Line > 12".
  if (line >= 0) text += "\nLine > " + std::to_string(line);
}

void KOVDbgError::AddErrorInfosToString(const KOVError* error, KOVUnicodeString& text) {
  if (error == nullptr) return;
  text.append("Underlying error of type ").append(error->IsA()).append(" :\n");
  text += error->GetNLSMessage();
  AppendFileLine(text, error->GetSourceFileName(), error->GetSourceLineNumber());
}

int KOVDbgError::NotifyBreak(const KOVUnicodeString& /*text*/, const KOVUnicodeString& /*title*/) {
  // This version shows nothing and lets the program continue. The overload with a file and line
  // ends here too.
  return kContinue;
}

int KOVDbgError::NotifyBreak(const KOVUnicodeString& text, const KOVUnicodeString& title,
                             const char* file, int line) {
  KOVUnicodeString panel = text;
  AppendSeparator(panel);
  if (file != nullptr) AppendFileLine(panel, file, line);
  return NotifyBreak(panel, title);
}

bool KOVDbgError::DbgNotif(const char* file, int line, const char* text, const KOVError* cause) {
  if (!KOVDevelopmentStage() || !WarningPanels()) return false;
  KOVUnicodeString composed;
  AddErrorInfosToString(cause, composed);
  if (text != nullptr) {
    AppendSeparator(composed);
    composed += text;
  }
  const int answer = NotifyBreak(composed, "Development Stage Warning", file, line);
  // Silencing affects the warnings that follow; the present one still returns false, since only
  // kBreak asks for a break.
  if (answer == kContinueAndSilence) SetWarningPanels(false);
  return answer == kBreak;
}

bool KOVDbgError::ErrBreak(const char* file, int line, KOVDbgError* error, const char* /*text*/,
                           const KOVError* /*cause*/) {
  if (!KOVDevelopmentStage() || error == nullptr) return false;
  // Sets off the text already gathered from what is added later; an empty text gets no separator.
  AppendSeparator(error->debugText_);
  error->SetFileLineIfNone(file, line);
  return error->ShowDebugPanel();
}
