#include "KOVValue.h"

#include <algorithm>
#include <bit>

#include "KOVFeature.h"

namespace {

struct SharedText : KOVBaseUnknown {
  explicit SharedText(std::string_view content) : text(content) {}
  const std::string text;
};

}  // namespace

KOVValue::KOVValue(std::string_view text)
    : tag_(Tag::Text), payload_{.object = new SharedText(text)} {}

KOVValue KOVValue::EmptyList() { return {Tag::List, KOVNew<KOVValueList>().Get()}; }

std::string_view KOVValue::Text() const {
  if (tag_ != Tag::Text) return {};
  return static_cast<const SharedText*>(payload_.object)->text;
}

KOVFeature* KOVValue::Feature() const {
  return IsFeature() ? static_cast<KOVFeature*>(payload_.object) : nullptr;
}

KOVValueList& KOVValue::EditList(const KOVJournal* journal) {
  KOVValueList* list = List();
  if (!list->IsSharedBeyond(journal)) return *list;
  auto* own = new KOVValueList(*list);
  std::exchange(payload_.object, own)->Release();
  return *own;
}

KOVValue KOVValue::Copy() const {
  const KOVValueList* list = List();
  if (list == nullptr || !list->IsHeldByJournal()) return *this;
  KOVValue copy(Tag::List, KOVNew<KOVValueList>(*list).Get());
  copy.key = key;
  return copy;
}

bool KOVValue::operator==(const KOVValue& other) const {
  if (tag_ != other.tag_) return false;
  switch (tag_) {
    case Tag::None:
    case Tag::Integer:
      return Integer() == other.Integer();
    case Tag::Real:
      return std::bit_cast<std::uint64_t>(Real()) == std::bit_cast<std::uint64_t>(other.Real());
    case Tag::Text:
      return Text() == other.Text();
    case Tag::List:
      return payload_.object == other.payload_.object ||
             std::ranges::equal(Members(), other.Members());
    default:
      return Object() == other.Object();
  }
}

void KOVValueList::Insert(std::size_t offset, KOVValue value) {
  const std::size_t size = slots_.size() - first_;
  if (offset * 2 >= size) {
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(first_ + offset), std::move(value));
    return;
  }
  // Near the head, the members before the place move into the room in front, as a removal near
  // the head leaves them. Room as long as the list, made when there is none, keeps a run of
  // insertions at the head, as an undo of removals there replays, from moving the whole list each
  // time, and is no more than a removal leaves before it gives the room back.
  if (first_ == 0) {
    slots_.insert(slots_.begin(), size, KOVValue());
    first_ = size;
  }
  const auto head = slots_.begin() + static_cast<std::ptrdiff_t>(first_);
  std::move(head, head + static_cast<std::ptrdiff_t>(offset), head - 1);
  --first_;
  *(head + static_cast<std::ptrdiff_t>(offset) - 1) = std::move(value);
}

KOVValue KOVValueList::Take(std::size_t offset) {
  const auto head = slots_.begin() + static_cast<std::ptrdiff_t>(first_);
  const auto slot = head + static_cast<std::ptrdiff_t>(offset);
  KOVValue taken = std::move(*slot);
  if (offset * 2 >= Members().size()) {
    slots_.erase(slot);
    return taken;
  }
  std::move_backward(head, slot, slot + 1);
  if (++first_ * 2 > slots_.size()) {
    slots_.erase(slots_.begin(), head + 1);
    first_ = 0;
  }
  return taken;
}
