// Saving a document in another format, and the errors of doing so.
#pragma once

#include <filesystem>

#include "KOVDocument.h"
#include "KOVError.h"

KOV_HANDLES(KOVIDataObject, KOVIConvert, KOVISaveLoadError, KOVObject, KOVSession);

struct KOVSaveDestination {
  std::filesystem::path path;
};

/// Answered by the documents that can be exported.
class KOVIDataObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDataObject, KOVBaseUnknown);

 public:
  /// What goes wrong is reported to the session's KOVISaveLoadError.
  virtual void ExportToFormat(const KOVUnicodeString& format,
                              const KOVSaveDestination* destination) = 0;
  virtual KOVListValKOVUnicodeString GetExportFormats() = 0;
  virtual int IsExportFormat(const KOVUnicodeString& format) = 0;
};

/// A name that the rest of the host can look up for as long as this object lives.
class KOVObject : public KOVBaseUnknown {
  KOV_CLASS(KOVObject, KOVBaseUnknown, Component);

 public:
  KOVObject(KOVUnicodeString name, KOVString typeName);
  KOVObject(const KOVObject&) = delete;
  KOVObject& operator=(const KOVObject&) = delete;
  ~KOVObject() override;

  /// The name of the youngest object of that type.
  static std::optional<KOVUnicodeString> FindName(std::string_view typeName);

 private:
  KOVUnicodeString name_;
  KOVString typeName_;
};

class KOVIConvert : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIConvert, KOVBaseUnknown);

 public:
  /// The format is the name of the youngest KOVObject of type "KOVDocument", or else the extension
  /// of the path. A failure is reported to the session, and leaves the destination as it was.
  virtual HRESULT Convert(const KOVDocument_var& document,
                          const KOVSaveDestination& destination) = 0;
};

class KOVSaveLoadError : public KOVError {
  KOV_CLASS(KOVSaveLoadError, KOVError, Component);

 public:
  using KOVError::KOVError;

  [[noreturn]] void raise() const override { throw *this; }
};

/// Collects errors for whoever asked for the saving or loading.
class KOVISaveLoadError : public KOVBaseUnknown {
  KOV_INTERFACE(KOVISaveLoadError, KOVBaseUnknown);

 public:
  /// Those reported since the last call.
  virtual std::vector<KOVSaveLoadError> TakeErrors() = 0;
  virtual void ReportError(const KOVSaveLoadError& error) = 0;
};

class KOVSession final : public KOVISaveLoadError {
  KOV_CLASS(KOVSession, KOVISaveLoadError, Component);

 public:
  static KOVSession* GetPtrSession();

  std::vector<KOVSaveLoadError> TakeErrors() override { return std::exchange(errors_, {}); }
  void ReportError(const KOVSaveLoadError& error) override { errors_.push_back(error); }

 private:
  std::vector<KOVSaveLoadError> errors_;
};

/// Replaces the file all at once, or fails and leaves what was there. A link stays a link: the file
/// that it leads to is written, also where there is none yet.
HRESULT KOVWriteFile(const std::filesystem::path& path, std::string_view bytes);
