// Reordering the views of a sheet.
#pragma once

#include "KOVDrawingModel.h"

KOV_HANDLES(KOVIDftReorderableObject, KOVIDftReorderViews);

class KOVIDftReorderableObject : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftReorderableObject, KOVBaseUnknown);

 public:
  /// 1 for an object that must keep its place, 0 for one that may move, or a failure code.
  virtual int IsFixedInOrder() = 0;
  /// The object that reorders this one, and the interface through which it does.
  virtual HRESULT GetReorderingContainer(KOVBaseUnknown_var& container, IID& interface) = 0;
};

/// Answered by a sheet.
class KOVIDftReorderViews : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftReorderViews, KOVBaseUnknown);

 public:
  virtual HRESULT ValidateObjectsOrder(const KOVListValKOVISpecObject_var& views) = 0;
  virtual HRESULT ReorderObjects(const KOVListValKOVISpecObject_var& views) = 0;
  virtual HRESULT GetSpecsTreeOrderedChildren(KOVListValKOVISpecObject_var& views) = 0;
  /// Moves some views next to `anchor`, behind it or before it; `order` is the sheet's new order.
  virtual HRESULT ReorderViewsAndSectionsOfSheet(const KOVListValKOVISpecObject_var& moved,
                                                 const KOVBaseUnknown_var& anchor, bool behind,
                                                 KOVListValKOVISpecObject_var& order) = 0;
};

class KOVDftReorderViewsAdapter : public KOVIDftReorderViews {
 public:
  HRESULT ValidateObjectsOrder(const KOVListValKOVISpecObject_var& views) override;
  HRESULT ReorderObjects(const KOVListValKOVISpecObject_var& views) override;
  HRESULT GetSpecsTreeOrderedChildren(KOVListValKOVISpecObject_var& views) override;

 protected:
  HRESULT ReorderViewsAndSections(const KOVListValKOVISpecObject_var& moved,
                                  const KOVBaseUnknown_var& anchor, bool behind,
                                  KOVListValKOVISpecObject_var& order);
};

class KOVDftReorderToolbox {
 public:
  /// S_OK when `views` names each view of the sheet once, with the fixed ones in their places.
  static HRESULT ValidateViewOrder(const KOVISheet_var& sheet,
                                   const KOVListValKOVISpecObject_var& views);

  /// Whether `order` names each of `objects` once, and nothing else.
  static bool IsPermutation(const KOVListValKOVISpecObject_var& order,
                            const KOVListValKOVISpecObject_var& objects);
};
