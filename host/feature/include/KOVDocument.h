// Documents, their containers and their history.
#pragma once

#include <cstdint>
#include <memory>

#include "KOVSpecObject.h"

KOV_HANDLES(KOVDocument, KOVICompoundContainer, KOVIFactoryOfContainers, KOVILinkableObject,
            KOVInit);

class KOVJournal;

/// Holds features and further containers. It has attributes too, but is no KOVISpecObject.
class KOVIContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIContainer, KOVBaseUnknown);

 public:
  /// The members that answer the interface, oldest first, containers before features.
  virtual KOVListValKOVBaseUnknown_var ListMembers(std::string_view interfaceName) const = 0;
  /// The first of them.
  virtual KOVBaseUnknown_var FindMember(std::string_view interfaceName) const = 0;
};

/// The top of a document.
class KOVICompoundContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVICompoundContainer, KOVBaseUnknown);

 public:
  /// The member container whose late type has that name.
  virtual KOVIContainer_var GetContainer(std::string_view name) const = 0;
};

class KOVIFactoryOfContainers : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIFactoryOfContainers, KOVBaseUnknown);

 public:
  /// A new member container of the late type `name`. A type that nobody has declared is derived
  /// from `containerType`, or without one is a plain container.
  virtual KOVIContainer_var CreateContainer(std::string_view name,
                                            std::string_view containerType = {}) = 0;
};

/// Answered by documents, containers and features: all that a link can point at.
class KOVILinkableObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVILinkableObject, KOVBaseUnknown);

 public:
  virtual KOVDocument_var GetDocument() const = 0;
};

/// Gives a document or container its first content.
class KOVInit : public KOVBaseUnknown {
  KOV_INTERFACE(KOVInit, KOVBaseUnknown);

 public:
  /// `created` is false for one that has been loaded.
  virtual void Init(bool created) = 0;
  virtual KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName) = 0;
};

/// A document of some late type. It closes with its last handle, which deletes all that it holds.
///
/// Every change goes into the document's journal. A change made outside a transaction joins the
/// last one that was committed, and ends the chance to redo, so that history always agrees with
/// content.
class KOVDocument : public KOVBaseUnknown {
  KOV_CLASS(KOVDocument, KOVBaseUnknown, Component);

 public:
  /// A new document, filled by the KOVInit of its type.
  static KOVDocument_var New(std::string_view lateType);
  ~KOVDocument() override;
  void Close();

  KOVICompoundContainer_var GetCompoundContainer() const { return compound_; }
  /// The first member of the compound container, if it answers the interface.
  KOVBaseUnknown_var GetRootContainer(std::string_view interfaceName = "KOVIContainer") const;

  /// Saved means unchanged since `MarkSaved`.
  bool IsSaved() const;
  void MarkSaved();

  /// Transactions do not nest. Each of these answers E_FAIL when it has nothing to work on, or when
  /// it would begin, undo or redo while a transaction is open.
  HRESULT BeginTransaction();
  HRESULT CommitTransaction();
  HRESULT AbortTransaction();
  HRESULT Undo();
  HRESULT Redo();
  /// Frees the history; the content stays.
  HRESULT ForgetHistory();

  /// True during an undo, redo or abort, including while it notifies.
  bool IsReplaying() const;

  /// Brings what was created since the transaction began under it. Containers are journaled like
  /// features in this host, so they already are.
  void AddTransactionsOnNewContainers() {}

  KOVJournal& Journal() const { return *journal_; }

 protected:
  KOVDocument();

 private:
  /// Runs a step of the journal while the document holds itself.
  HRESULT WhileHeld(HRESULT (KOVJournal::*step)());

  std::unique_ptr<KOVJournal> journal_;
  KOVBaseUnknown_var compound_;
  std::uint64_t savedVersion_ = 0;
};

/// The document of a feature, a container or a document.
KOVDocument_var KOVDocumentOf(const KOVBaseUnknown_var& object);

/// A transaction that is aborted unless it is committed. Raises a KOVError when one is already
/// open.
class [[nodiscard]] KOVTransaction {
 public:
  explicit KOVTransaction(KOVDocument_var document);
  KOVTransaction(const KOVTransaction&) = delete;
  KOVTransaction& operator=(const KOVTransaction&) = delete;
  ~KOVTransaction();

  void Commit();

 private:
  KOVDocument_var document_;
};
