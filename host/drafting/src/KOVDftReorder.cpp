/*
 * Checks and applies new orders for the views of a sheet. ReorderViewsAndSections turns a move
 * relative to an anchor into a complete order and passes it to ReorderObjects, which leaves the
 * work to the sheet. ValidateObjectsOrder is a separate call that tests an order without changing
 * anything.
 */
#include "KOVDftReorder.h"

bool KOVDftReorderToolbox::IsPermutation(const KOVListValKOVISpecObject_var& order,
                                         const KOVListValKOVISpecObject_var& objects) {
  const KOVObjectSet named(order);
  // The size test matters as much as the lookup. It also catches repeats: {A, A} against {A, B}
  // has the right size, but B is not found. This relies on the second list having no duplicates.
  return order.Size() == objects.Size() &&
         std::ranges::all_of(objects, [&](const auto& object) { return named.Contains(object); });
}

HRESULT KOVDftReorderToolbox::ValidateViewOrder(const KOVISheet_var& sheet,
                                                const KOVListValKOVISpecObject_var& views) {
  if (!sheet) return E_INVALIDARG;
  const KOVListValKOVISpecObject_var present = sheet->GetViewList();
  if (!IsPermutation(views, present)) return E_FAIL;
  for (int position = 1; position <= present.Size(); ++position) {
    // Only places whose occupant changes are tested. With A B C present and B A C wanted, A and B
    // must be movable, while C may be fixed.
    if (views[position] == present[position]) continue;
    const KOVIDftReorderableObject_var moved = present[position];
    if (!moved || moved->IsFixedInOrder() != 0) return E_FAIL;
  }
  return S_OK;
}

HRESULT KOVDftReorderViewsAdapter::ValidateObjectsOrder(const KOVListValKOVISpecObject_var& views) {
  return KOVDftReorderToolbox::ValidateViewOrder(this, views);
}

HRESULT KOVDftReorderViewsAdapter::ReorderObjects(const KOVListValKOVISpecObject_var& views) {
  const KOVISheet_var sheet = this;
  return sheet ? sheet->ReorderViews(views) : E_FAIL;
}

HRESULT KOVDftReorderViewsAdapter::GetSpecsTreeOrderedChildren(
    KOVListValKOVISpecObject_var& views) {
  const KOVISheet_var sheet = this;
  if (!sheet) return E_FAIL;
  // Appends to the caller's list without clearing it.
  views.AppendAll(sheet->GetViewList());
  return S_OK;
}

HRESULT KOVDftReorderViewsAdapter::ReorderViewsAndSections(
    const KOVListValKOVISpecObject_var& moved, const KOVBaseUnknown_var& anchor, bool behind,
    KOVListValKOVISpecObject_var& order) {
  KOVListValKOVISpecObject_var present;
  const KOVObjectSet moving(moved);
  if (FAILED(GetSpecsTreeOrderedChildren(present))) return E_FAIL;
  // Locate counts from 1 and gives 0 for an absent object. The anchor marks the place of
  // insertion, so it must be present and not be moved itself.
  if (present.Locate(anchor) == 0 || moving.Contains(anchor)) return E_INVALIDARG;

  KOVListValKOVISpecObject_var wanted;
  for (const KOVISpecObject_var& view : present) {
    // With A B C D present, A moved and C as anchor, the result is B A C D, or B C A D when behind
    // is set.
    if (view == anchor && !behind) wanted.AppendAll(moved);
    if (!moving.Contains(view)) wanted.Append(view);
    if (view == anchor && behind) wanted.AppendAll(moved);
  }
  const HRESULT status = ReorderObjects(wanted);
  if (SUCCEEDED(status)) order = std::move(wanted);
  return status;
}
