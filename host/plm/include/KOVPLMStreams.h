// The streams of a representation: data that is declared on it and stored beside its document.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIOmbRepRefFormatManagement, KOVIOmbRepRefLoadingStatus,
            KOVIOmbStreamDescriptorDefineContext);

enum KOVOmbStreamDescriptorFormat {
  KOVOmbStreamDescriptorFormat_Authoring,
  KOVOmbStreamDescriptorFormat_AuthoringVisu,
};

/// Names one stream among those of a representation.
struct KOVOmbLoadableDataUniqueKey {
  /// No key without a role.
  static std::optional<KOVOmbLoadableDataUniqueKey> Create(KOVOmbStreamDescriptorFormat format,
                                                           std::string_view role,
                                                           std::string_view name, bool persistent);
  bool operator==(const KOVOmbLoadableDataUniqueKey&) const = default;

  KOVOmbStreamDescriptorFormat format;
  KOVString role;
  KOVString name;
  bool persistent;
};

/// Describes one stream. The main stream of a format has no name.
struct KOVOmbStreamDescriptorDefinitionQualifiers {
  /// E_INVALIDARG without an encoding.
  static HRESULT Create(KOVOmbStreamDescriptorFormat format, std::string_view name,
                        std::string_view encoding, bool persistent,
                        std::optional<KOVOmbStreamDescriptorDefinitionQualifiers>& qualifiers);
  bool operator==(const KOVOmbStreamDescriptorDefinitionQualifiers&) const = default;

  KOVOmbStreamDescriptorFormat format;
  KOVString name;
  /// Such as "UDL" or "SVG".
  KOVString encoding;
  bool persistent;
};

using KOVOmbStreamDescriptors = std::vector<KOVOmbStreamDescriptorDefinitionQualifiers>;

class KOVIOmbRepRefFormatManagement : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOmbRepRefFormatManagement, KOVBaseUnknown);

 public:
  /// S_FALSE when the stream is declared already.
  virtual HRESULT DeclareLoadableData(const KOVOmbLoadableDataUniqueKey& key,
                                      std::string_view encoding) = 0;
};

class KOVIOmbRepRefLoadingStatus : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOmbRepRefLoadingStatus, KOVBaseUnknown);

 public:
  virtual std::optional<KOVOmbStreamDescriptorDefinitionQualifiers> GetStreamDescriptor(
      KOVOmbStreamDescriptorFormat format, std::string_view name) const = 0;
};

/// What a load, an import or a save is told, and what it notes for its later steps.
class KOVOmbImportExportParameters {
 public:
  /// The key of the representation that is being loaded.
  static constexpr const char* kLoadedRepresentation = "LoadedRepresentation";

  /// A parameter keeps its first value: registering another one answers E_FAIL.
  HRESULT RegisterParameter(std::string_view name, std::string_view value);
  std::optional<KOVString> GetParameter(std::string_view name) const;

  void SetObject(std::string_view name, const KOVBaseUnknown_var& object);
  /// E_FAIL when there is no such parameter.
  HRESULT GetObject(std::string_view name, KOVBaseUnknown_var& object) const;

 private:
  std::map<KOVString, KOVString, std::less<>> texts_;
  std::map<KOVString, KOVBaseUnknown_var, std::less<>> objects_;
};

struct KOVOmbDocumentDescription {
  KOVString type;
};

/// Tells the host which streams the representations of some type of document have.
class KOVIOmbStreamDescriptorDefineContext : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIOmbStreamDescriptorDefineContext, KOVBaseUnknown);

 public:
  /// Whether the streams are defined within the save.
  virtual bool DefineAsSynchronous() const = 0;
  /// Appends the streams, beyond the document, that a load in that mode must fetch.
  virtual HRESULT SetSDsToBeLoadedForGivenMode(std::string_view mode,
                                               KOVOmbStreamDescriptors& streams) = 0;
  /// Appends the streams that a save defines.
  virtual HRESULT ProvideSDsToDefine(const KOVOmbDocumentDescription& document,
                                     const KOVOmbImportExportParameters& parameters,
                                     KOVOmbStreamDescriptors& streams) = 0;
  /// Called at a load. S_FALSE for a document that this context does not serve.
  virtual HRESULT DeclareVisuToGenerate(const KOVOmbDocumentDescription& document,
                                        KOVOmbImportExportParameters* parameters,
                                        bool& declared) = 0;
  virtual bool IsAlternativeSynchroDeclared() const = 0;
  virtual HRESULT ProvideAlternativeSynchronousSDs(KOVOmbStreamDescriptors& streams) = 0;
};

/// A context whose streams are defined within the save, and none of which a load has to fetch.
class KOVOmbStreamDescriptorDefineContextAdapter : public KOVIOmbStreamDescriptorDefineContext {
 public:
  bool DefineAsSynchronous() const override { return true; }
  HRESULT SetSDsToBeLoadedForGivenMode(std::string_view /*mode*/,
                                       KOVOmbStreamDescriptors& /*streams*/) override {
    return S_FALSE;
  }
  bool IsAlternativeSynchroDeclared() const override { return false; }
  HRESULT ProvideAlternativeSynchronousSDs(KOVOmbStreamDescriptors& /*streams*/) override {
    return S_FALSE;
  }
};
