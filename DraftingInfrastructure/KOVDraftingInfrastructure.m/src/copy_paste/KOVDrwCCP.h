// What the classes of cut, copy and paste share.
#pragma once

#include "KOVCutAndPaste.h"
#include "KOVDbiProtectedServices.h"
#include "KOVDrwTraces.h"

namespace ccp {

using Objects = KOVICutAndPastable::Objects;

constexpr const char* kFeatureErrors = "DraftingFeatureErrorCatalog";
constexpr const char* kNothingPaste = "NothingPaste";

/// A format is compared by its name, or by being the very one that is registered under that name.
inline bool Matches(const KOVFormat* format, std::string_view name) {
  return format != nullptr && format->Match(name);
}
inline bool Matches(const KOVFormat* format, const KOVFormat* other) {
  return other != nullptr && Matches(format, other->Name());
}
inline bool IsRegisteredAs(const KOVFormat* format, std::string_view name) {
  return format != nullptr && format == KOVFormat::GetRegisteredFormat(name);
}

/// Whether it is one of the two formats that lead between drawings and 2D layouts.
inline bool IsLayoutExchange(const KOVFormat* format) {
  return Matches(format, format_name::kLayoutToDrawing) ||
         Matches(format, format_name::kDrawingToLayout);
}

/// Logs an assertion when the host does not know it.
inline const KOVFormat* RequireFormat(std::string_view name) {
  const KOVFormat* format = KOVFormat::GetRegisteredFormat(name);
  Present(format, "");
  return format;
}

inline const char* NameOf(const KOVFormat* format) {
  return format != nullptr ? format->Name().c_str() : "";
}

template <class I>
KOVHandle<I> Search(const KOVBaseUnknown_var& target) {
  return KOVDbiProtectedServices::SearchInterface<I>(target);
}

/// The container of a feature. Logs an assertion when there is no feature, or it has none.
inline KOVIContainer_var RequireContainer(const KOVISpecObject_var& feature) {
  if (!Present(feature)) return nullptr;
  KOVIContainer_var container = feature->GetFeatContainer();
  Present(container);
  return container;
}

inline bool IsLocked(const KOVIDrwLock_var& view) {
  bool locked = false;
  return view && SUCCEEDED(view->GetLockStatus(locked)) && locked;
}

/// Gives a pasted detail or ditto the smallest index from 2 that none of its namesakes has: the
/// instances of a ditto's detail, or the details of the target's drawing.
void AdjustPastedName(const KOVIAlias_var& element, const KOVISpecObject_var& target);

/// While one lives, pasted dittos that are named one after another read the names of their
/// detail's instances once between them, not once each, and pasted details those of their drawing's
/// details. Whatever else is settled meanwhile may add, remove or rename those: forget them before
/// and after it. The names are kept once it ends, for the next paste of `pasted` alone: a paste
/// that a `Carry` spans from its start takes them on when no feature has been edited in between,
/// and no subscriber has been called from the start of the last naming to its own first name.
class PasteNaming {
 public:
  explicit PasteNaming(const KOVListValKOVBaseUnknown_var& pasted);
  ~PasteNaming();
  PasteNaming(const PasteNaming&) = delete;
  PasteNaming& operator=(const PasteNaming&) = delete;

  /// Spans a paste into a document, from before its first edit.
  class Carry {
   public:
    Carry();
    ~Carry();
    Carry(const Carry&) = delete;
    Carry& operator=(const Carry&) = delete;
  };

  static void ForgetDittos();
  static void ForgetDetails();
  static void Forget();
};

/// Null for a view that is not generated.
KOVBaseUnknown_var HiddenLineViewOf(const KOVBaseUnknown_var& view);

/// One line per feature or path, one level deeper than the caller's trace.
void TraceList(const KOVTrace& channel, const Objects* objects);

}  // namespace ccp
