/*
 * Builds a document around two parts, a compound container and a journal, and takes both down
 * again in Close. Transaction and history calls go through WhileHeld to the journal, which does
 * the work. KOVTransaction brackets a run of edits: its constructor begins a transaction or
 * throws, Commit ends it, and leaving the scope without Commit aborts it. The compound container
 * also marks the document as open, since Close does its work while compound_ is set and returns at
 * once when it is not.
 */
#include "KOVDocument.h"

#include "KOVContainerFeature.h"
#include "KOVError.h"
#include "KOVJournal.h"
#include "KOVLayout.h"

namespace {

const KOVMsgCatalog kFeatureErrors{
    "KOVFeatureError", {{"NoTransaction", "The document cannot begin a transaction now."}}};

/// A document that reports its late type as its own.
class KOVTypedDocument final : public KOVDocument {
 public:
  explicit KOVTypedDocument(const KOVMetaClass& type) : type_(type) {}
  const KOVMetaClass& GetMetaObject() const override { return type_; }

 private:
  const KOVMetaClass& type_;
};

class KOVLinkableExt : public KOVILinkableObject {
  KOV_CLASS(KOVLinkableExt, KOVILinkableObject, CachedExtension, "KOVFeature", "KOVDocument");

 public:
  KOVDocument_var GetDocument() const override { return KOVDocumentOf(this); }
};

}  // namespace

KOV_REGISTER_BOA(KOVILinkableObject, KOVLinkableExt);

KOVDocument::KOVDocument() : journal_(std::make_unique<KOVJournal>(*this)) {
  compound_ =
      KOVNew<KOVContainerFeature>(*KOVLayout::OfContainer("KOVCompoundCont", {}), *this, nullptr);
}

KOVDocument::~KOVDocument() { Close(); }

KOVDocument_var KOVDocument::New(std::string_view lateType) {
  const KOVMetaClass& type = KOVMetaClass::LateType(lateType);
  // A type that has no base yet becomes a kind of document here. One that already derives from
  // something else is left alone, fails the next test, and the caller gets null.
  if (type.Base() == nullptr) type.Inherit(MetaObject());
  if (!type.IsAKindOf(MetaObject())) return nullptr;
  KOVDocument_var document = KOVDocument_var::Adopt(new KOVTypedDocument(type));
  if (KOVInit_var init = document) init->Init(true);
  return document;
}

void KOVDocument::Close() {
  // Emptying compound_ first makes the teardown run once: the destructor's call after an explicit
  // Close finds null and returns.
  const KOVBaseUnknown_var compound = std::exchange(compound_, nullptr);
  if (!compound) return;
  const KOVBaseUnknown_var self = this;  // An extension may hold the last other reference.
  MarkDeleted(true);
  Unbind();
  KOVContainerFeature::From(compound)->Close();
  journal_->Close();
}

KOVBaseUnknown_var KOVDocument::GetRootContainer(std::string_view interfaceName) const {
  const KOVIContainer_var compound = compound_;
  const KOVBaseUnknown_var root =
      compound ? compound->FindMember(KOVIContainer::ClassName()) : nullptr;
  return root && root->Answers(interfaceName) ? root : nullptr;
}

// Saved means that the journal stands at the version noted by MarkSaved, so edits need not clear a
// flag here.
bool KOVDocument::IsSaved() const { return savedVersion_ == journal_->Version(); }
void KOVDocument::MarkSaved() { savedVersion_ = journal_->Version(); }

// Each of these may tell observers and applications, and one of them may let go of the handle by
// which the caller reached the document: the document lasts until the call is over.
HRESULT KOVDocument::WhileHeld(HRESULT (KOVJournal::*step)()) {
  const KOVBaseUnknown_var self = this;
  return (*journal_.*step)();
}

HRESULT KOVDocument::BeginTransaction() {
  return IsNull() ? E_FAIL : WhileHeld(&KOVJournal::Begin);
}
HRESULT KOVDocument::CommitTransaction() { return WhileHeld(&KOVJournal::Commit); }
HRESULT KOVDocument::AbortTransaction() { return WhileHeld(&KOVJournal::Abort); }
HRESULT KOVDocument::Undo() { return WhileHeld(&KOVJournal::Undo); }
HRESULT KOVDocument::Redo() { return WhileHeld(&KOVJournal::Redo); }
HRESULT KOVDocument::ForgetHistory() { return WhileHeld(&KOVJournal::Forget); }
bool KOVDocument::IsReplaying() const { return journal_->IsReplaying(); }

KOVDocument_var KOVDocumentOf(const KOVBaseUnknown_var& object) {
  // A feature without a container has no document and gives null.
  if (KOVFeature_var feature = object) return feature->Document();
  return object;
}

KOVTransaction::KOVTransaction(KOVDocument_var document) : document_(std::move(document)) {
  if (FAILED(document_->BeginTransaction())) throw KOVError("NoTransaction", "KOVFeatureError");
}

KOVTransaction::~KOVTransaction() {
  if (document_) document_.Get()->AbortTransaction();
}

// document_ is emptied before the commit runs, so the destructor finds nothing to abort, whatever
// the commit returns.
void KOVTransaction::Commit() { std::exchange(document_, nullptr)->CommitTransaction(); }
