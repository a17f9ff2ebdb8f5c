/*
 * Pastes objects straight into a target container and tells which format is native to a container.
 * DirectPaste checks its arguments and turns failures into an HRESULT, while PasteDirectly chooses
 * between a native transfer and a conversion through a scratch clipboard. The template cloning
 * flag is one value shared by the whole process.
 */
#include "KOVDbiCCPToolbox.h"

#include "KOVClipContainer.h"
#include "KOVClipboard.h"
#include "KOVDrwError.h"

using Objects = KOVICutAndPastable::Objects;

namespace {

bool cloningTemplate = false;

Objects PasteDirectly(const Objects& objects, const KOVPathElement_var& target,
                      const KOVFormat* format) {
  const KOVICutAndPastable_var from = ContainerOf(KOVLeafOf(objects[1]));
  const KOVICutAndPastable_var to = ContainerOf(target->GetLeaf());
  if (!from || !to) return {};
  const KOVFormat* native = KOVDbiCCPToolbox::GetContainerNativeFormat(from);
  // No format, or one that matches the source's native name, takes the direct route below; any
  // other is converted first.
  if (format != nullptr && !format->Match(native->Name())) {
    KOVClipboard scratch;  // A conversion leaves chips behind, which must not fall into a document.
    return SUCCEEDED(scratch.Copy(objects, format)) ? scratch.Paste(target) : Objects{};
  }
  Objects boundary;
  Objects targets{target};
  if (from->BoundaryExtract(boundary, &objects, native) == 0) return {};
  boundary = Outermost(KOVObjectSet(boundary));
  return to->Paste(boundary, &targets, native);
}

}  // namespace

const KOVFormat* KOVDbiCCPToolbox::GetContainerNativeFormat(const KOVBaseUnknown_var& object) {
  const KOVIContainer_var container = ContainerOf(object);
  if (!container) return nullptr;
  // Climbs from the container's own class to its bases, so the most derived registered name wins
  // and an unregistered subclass gets its base's format.
  for (const KOVMetaClass* type = &container.Impl()->GetMetaObject(); type; type = type->Base()) {
    if (const KOVFormat* format = KOVFormat::GetRegisteredFormat(type->Name())) return format;
  }
  return nullptr;
}

bool KOVDbiCCPToolbox::IsFormatNative(const KOVBaseUnknown_var& object, const KOVFormat* format) {
  const KOVFormat* native = GetContainerNativeFormat(object);
  return format != nullptr && native != nullptr && format->Match(native->Name());
}

bool KOVDbiCCPToolbox::IsTemplateCloningModeOn() { return cloningTemplate; }
void KOVDbiCCPToolbox::SetTemplateCloningModeOnOff(bool on) { cloningTemplate = on; }

HRESULT KOVDbiCCPToolbox::DirectPaste(const Objects& objects, const KOVPathElement_var& target,
                                      Objects& results, const KOVFormat* format) {
  if (objects.IsEmpty() || !target) return E_INVALIDARG;
  try {
    // While this frame is open, ThrowOrShow raises instead of displaying, so a drafting error
    // reaches the catch below and becomes E_FAIL.
    const KOVXHContext frame;
    const Objects pasted = PasteDirectly(objects, target, format);
    // Appends, so what the caller already had in the list stays; an empty paste adds nothing.
    for (const KOVBaseUnknown_var& each : pasted) results.Append(KOVLeafOf(each));
    return pasted.IsEmpty() ? E_FAIL : S_OK;
  } catch (const KOVDrwError&) {
    return E_FAIL;
  }
}

KOVBaseUnknown_var KOVLeafOf(const KOVBaseUnknown_var& objectOrPath) {
  const KOVPathElement_var path = objectOrPath;
  return path ? path->GetLeaf() : objectOrPath;
}
