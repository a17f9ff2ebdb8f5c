#include "KOVEDrwSubSketch.h"

#include <utility>

#include "ties/KOVIDrwSubSketch.h"
#include "ties/LifeCycleObject.h"

namespace {

constexpr const char* kObjects = "objects";

bool IsStructural(const KOVBaseUnknown_var& child) {
  return Is<KOVIDrwCopyViewClipping>(child) || IsKindOf(child, "SolveManager");
}

/// Below this many levels of sub-sketches in one another, a removal takes them in its plain order.
constexpr int kLevelsRemovedInOrder = 32;

/// The sub-sketches that are children of `subSketch`, in their order.
KOVListValKOVISpecObject_var NestedIn(const KOVIDescendants_var& subSketch) {
  KOVListValKOVISpecObject_var children;
  if (subSketch) subSketch->GetDirectChildren(KOVIDrwSubSketch::ClassName(), children);
  return children;
}

/// Deletes the sub-sketches that lie deeper than kLevelsRemovedInOrder below `subSketch`, each
/// after those that it holds, so that the removal of each one, which clears its content, finds no
/// sub-sketch in it any more and the calls do not go deeper with the nesting.
void DeleteDeeplyNested(const KOVBaseUnknown_var& subSketch) {
  struct Open {
    KOVBaseUnknown_var subSketch;
    KOVListValKOVISpecObject_var nested;
    int next = 1;
  };
  std::vector<Open> open;
  open.push_back({subSketch, NestedIn(subSketch)});
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next <= top.nested.Size()) {
      const KOVBaseUnknown_var inner = top.nested[top.next++];
      if (inner) open.push_back({inner, NestedIn(inner)});
      continue;
    }
    const KOVBaseUnknown_var done = top.subSketch;
    open.pop_back();
    if (std::cmp_greater(open.size(), kLevelsRemovedInOrder) && done) KOVFEDelete(done);
  }
}

}  // namespace

HRESULT KOVEDrwSubSketch::ListObjects(KOVListValKOVBaseUnknown_var& objects) {
  const KOVISpecAttrAccess_var attributes = GetImpl();
  if (!Present(attributes) || !Present(attributes->FindKey(kObjects))) return E_UNEXPECTED;
  for (int index = 1; index <= attributes->GetListSize(kObjects); ++index) {
    const KOVBaseUnknown_var object = attributes->GetSpecObject(kObjects, index);
    if (Present(object)) objects.Append(object);
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketch::ListChildElements(KOVListValKOVBaseUnknown_var& children) {
  const KOVIDescendants_var descendants = GetImpl();
  if (!Present(descendants)) return E_UNEXPECTED;
  KOVListValKOVISpecObject_var features;
  descendants->GetDirectChildren(KOVISpecObject::ClassName(), features);
  for (const KOVISpecObject_var& child : features) {
    if (Present(child)) children.Append(child);
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketch::ListElements(KOVListValKOVBaseUnknown_var& elements) {
  KOVListValKOVBaseUnknown_var found;
  if (!Succeeded(ListObjects(found)) || !Succeeded(ListChildElements(found))) return E_UNEXPECTED;
  elements.AppendAll(found);
  return S_OK;
}

HRESULT KOVEDrwSubSketch::DeleteObjects() {
  KOVListValKOVBaseUnknown_var objects;
  if (FAILED(ListObjects(objects))) return E_UNEXPECTED;
  for (const KOVBaseUnknown_var& object : objects) {
    // A constraint has gone with its geometry by now.
    if (object && Present(KOVISpecObject_var(object))) KOVFEDelete(object);
  }
  return Succeeded(KOVISpecAttrAccess_var(GetImpl())->Unset(kObjects)) ? S_OK : E_UNEXPECTED;
}

HRESULT KOVEDrwSubSketch::DeleteChildElements() {
  const KOVISketch_var sketch = GetImpl();
  if (!Present(sketch) || !Succeeded(sketch->OpenEdition(1))) return E_UNEXPECTED;
  KOVListValKOVBaseUnknown_var children;
  if (FAILED(ListChildElements(children))) return E_UNEXPECTED;
  for (const KOVBaseUnknown_var& child : children) {
    if (child && !IsStructural(child)) KOVFEDelete(child);
  }
  return S_OK;
}

HRESULT KOVEDrwSubSketch::ClearContent() {
  return Succeeded(DeleteObjects()) && Succeeded(DeleteChildElements()) ? S_OK : E_UNEXPECTED;
}

void KOVEDrwSubSketch::remove(int closing) {
  DeleteDeeplyNested(GetImpl());
  ClearContent();
  KOVSketchExtISpecObject::remove(closing);
}

KOV_REGISTER_TIE(KOVIDrwSubSketch, KOVEDrwSubSketch);
KOV_REGISTER_TIE(LifeCycleObject, KOVEDrwSubSketch);
