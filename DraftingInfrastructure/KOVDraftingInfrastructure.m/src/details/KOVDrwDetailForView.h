#pragma once

#include "KOVDetails.h"
#include "KOVDrawingModel.h"
#include "KOVDrwDressUp.h"
#include "KOVSketch.h"

/// A detail or a ditto, as a feature and as a view. It is its own sketch and its own dress-up.
class KOVDrwDetailForView : public KOVSketchExtISpecObject {
  KOV_CLASS(KOVDrwDetailForView, KOVSketchExtISpecObject, DataExtension, "DrwDetail");

 public:
  /// The instances of a named detail are named after it, and numbered.
  KOVISpecObject_var Instanciate(const KOVUnicodeString& name, const KOVIContainer_var& container,
                                 int option) override;
  KOVUnicodeString GetDisplayName() const override;
  KOVISpecObject_var GetPart() override { return nullptr; }

  bool IsUpToDate() const override;
  int Build() override { return kUpdateSucceeded; }
  int Update(const KOVBaseUnknown_var& domain) override;

  /// A modifiable component takes its instances in the dittos with it.
  void Remove(const KOVBaseUnknown_var& component, int closing) override;
  /// A detail takes its dittos with it, and the last ditto of an external detail takes the detail.
  void remove(int closing) override;

  KOVISheet_var GetSheet() { return GetFather(); }
  KOVISketch_var GetSketch() { return GetImpl(); }
  KOVIDrwDressUp_var GetDressUp() { return GetImpl(); }
  KOVListValKOVISpecObject_var GetOleSiteList();
  int IsCurrent();
  int IsNotGenerative() { return 1; }
  KOVDrwViewType GetViewType() { return KOVDrwViewType::Front; }

  void AddDimension(const KOVISpecObject_var& dimension);
  void RemoveDimension(const KOVISpecObject_var& dimension);
  template <class... Lists>
  void ListDimensions(Lists&... lists) {
    if (const KOVIDrwDressUp_var dressUp = GetDressUp()) dressUp->ListDimensions(lists...);
  }
  void AddText(const KOVISpecObject_var& text);
  void RemoveText(const KOVISpecObject_var& text);
  KOVListValKOVISpecObject_var GetTextList();

  // What a view has, and a detail has not.
  KOVUnicodeString GetComment() { return {}; }
  KOVIGenerSpec_var GetViewGenerSpec() { return nullptr; }
  KOVILinkableObject_var GetLinkedDocument() { return nullptr; }
  KOVIViewName_var GetViewName() { return nullptr; }
  KOVISpecObject_var GetViewNameAsLiteral() { return nullptr; }
  KOVListValKOVISpecObject_var GetCalloutList() { return {}; }
  void SetComment(const KOVUnicodeString& /*comment*/) {}
  void SetDressUp(const KOVIDrwDressUp_var& /*dressUp*/) {}
  void SetLinkedDocument(const KOVILinkableObject_var& /*document*/) {}
  void SetViewType(const KOVDrwViewType& /*type*/) {}
  void AddViewName(int /*mode*/) {}
  void FindOrCreateCallout(const KOVISpecObject_var& /*element*/, int /*mode*/) {}
  void RemoveViewCallout(const KOVIView_var& /*view*/) {}

 private:
  void NameInstance(const KOVISpecObject_var& instance) const;

  HRESULT ListElementsToUpdate(KOVListValKOVBaseUnknown_var& elements);
  int UpdateDetail(const KOVBaseUnknown_var& domain);
  int UpdateDitto(const KOVBaseUnknown_var& domain);

  void RemoveDetail();
  void RemoveDitto(const KOVI2DDitto_var& ditto);
  /// Removes an external detail that no ditto shows any more.
  static void RemoveUnused(const LifeCycleObject_var& detail);
};
