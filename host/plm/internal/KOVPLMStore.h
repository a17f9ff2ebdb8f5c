// The product data, in memory: the objects behind components, and the store that knows them all.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "KOVDocument.h"
#include "KOVPLMRepresentations.h"
#include "KOVPLMStreams.h"

KOV_HANDLES(KOVPLMComponent, PCCMemRPXRepReference);

/// The base of all components. One object stands for a component both in the session and in the
/// database; `KOVNew` of this class or of a derived one creates a component.
///
/// A new component lives as long as its handles; a saved one is kept by the store. A component is
/// loaded until it is unloaded, and in any case while a roots bag holds it or it has unsaved work.
class KOVPLMComponent : public KOVIPLMComponent {
  KOV_CLASS(KOVPLMComponent, KOVIPLMComponent, Component);

 public:
  /// The attribute that names a component. It is also its alias.
  static constexpr const char* kName = "PLM_ExternalID";

  explicit KOVPLMComponent(std::string_view plmType, std::string_view name = {});
  ~KOVPLMComponent() override;

  KOVIAdpPLMIdentificator_var GetAdpID() const override { return identifier_; }
  KOVIAdpType_var GetAdpType() const override { return type_; }
  KOVPLMSaveStatus GetSaveStatus() const override;
  KOVListValKOVUnicodeString ListAttributes() const override;
  KOVUnicodeString GetAttribute(std::string_view name) const override;
  void SetAttribute(std::string_view name, std::string_view value) override;

  /// For derived classes to call when their own content changes.
  void MarkChanged() { changed_ = true; }
  /// Saves this component alone.
  virtual HRESULT Save();
  bool IsStored() const { return stored_; }

  bool IsLoaded() const;
  virtual void Load() { resident_ = true; }
  /// E_FAIL while there is unsaved work. S_FALSE when a roots bag still keeps it loaded.
  HRESULT Unload();

  /// Takes the component out of the session and the database; its handles turn null.
  void Delete();

 protected:
  /// Called on deletion: lets go of other objects, so that no circle of handles outlives it.
  virtual void ReleaseContent() {}

 private:
  friend class KOVOmbLifeCycleRootsBag;

  KOVIAdpPLMIdentificator_var identifier_;
  KOVIAdpType_var type_;
  std::vector<std::pair<KOVString, KOVUnicodeString>> attributes_;
  int bags_ = 0;
  bool resident_ = true;
  bool stored_ = false;
  bool changed_ = false;
};

/// A representation reference: a component that holds one document, and streams beside it.
class PCCMemRPXRepReference : public KOVPLMComponent {
  KOV_CLASS(PCCMemRPXRepReference, KOVPLMComponent, Component);

 public:
  /// Raises a KOVError without a document, or for one that has a representation already.
  PCCMemRPXRepReference(std::string_view plmType, KOVDocument_var document,
                        PLMRepReferenceKind kind = PLMRepReferenceKind::Shared);
  ~PCCMemRPXRepReference() override;

  /// The representation that holds a feature, container or document; a representation is its own.
  static PCCMemRPXRepReference_var Of(const KOVBaseUnknown_var& object);

  /// Loads nothing, unlike `GetData`.
  const KOVDocument_var& Document() const { return document_; }

  KOVPLMSaveStatus GetSaveStatus() const override;
  HRESULT Save() override;
  void Load() override;

  KOVUnicodeString GetDataType() const { return document_.Get()->IsA(); }
  PLMRepReferenceKind GetKind() const { return kind_; }
  KOVBaseUnknown_var GetData();
  HRESULT RetrieveApplicativeContainer(std::string_view name, KOVIContainer_var& container);
  HRESULT ChangeLoadingMode(KOVRepLoadMode mode);
  KOVUnicodeString GetLoadingModeName() const;

  HRESULT DeclareLoadableData(const KOVOmbLoadableDataUniqueKey& key, std::string_view encoding);
  std::optional<KOVOmbStreamDescriptorDefinitionQualifiers> GetStreamDescriptor(
      KOVOmbStreamDescriptorFormat format, std::string_view name) const;
  const KOVOmbStreamDescriptors& Streams() const { return streams_; }

  /// The bytes of a stream, by its name. Storing them goes straight to the database.
  void StoreStream(std::string_view name, std::string bytes);
  std::optional<std::string> ReadStream(std::string_view name) const;

 protected:
  void ReleaseContent() override;

 private:
  bool Define(const KOVOmbStreamDescriptorDefinitionQualifiers& stream);

  KOVDocument_var document_;
  PLMRepReferenceKind kind_;
  KOVRepLoadMode mode_ = KOVRepLoadMode::Edit;
  KOVOmbImportExportParameters parameters_;  // noted by the last load, for the next save
  KOVOmbStreamDescriptors streams_;
  std::map<KOVString, std::string, std::less<>> contents_;
};

class KOVPLMStore {
 public:
  /// The component, loaded or not; null once it is gone. Finding it does not load it.
  static KOVPLMComponent_var Find(const KOVIAdpPLMIdentificator_var& identifier);
  static KOVPLMComponent_var Find(std::string_view physicalId);
  /// All components, oldest first.
  static KOVList<KOVPLMComponent_var> List();

  /// Saves all that is new or changed, and answers the first failure.
  static HRESULT SaveAll();
  /// Deletes every component.
  static void Clear();
};
