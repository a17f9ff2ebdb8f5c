// How a feature answers KOVISpecAttrAccess.
#include <unordered_map>

#include "KOVFeature.h"
#include "KOVLayout.h"

using Tag = KOVValue::Tag;

// A key that holds nothing reads as an empty span, whether or not the layout declares it. The span
// looks into the state itself, so it must not be used after an edit of the values.
std::span<const KOVValue> KOVFeature::Values(KOVAttr key) const {
  auto stored = std::ranges::find(state_.values, key, &KOVValue::key);
  return stored != state_.values.end() ? stored->Members() : std::span<const KOVValue>();
}

// Indices count from one, and 0 reads the first value as 1 does: index 3 reads offset 2. A
// negative index turns into a huge offset and so gives the empty value, like one past the end.
const KOVValue& KOVFeature::At(KOVAttr key, int index) const {
  static const KOVValue none;
  const std::span<const KOVValue> values = Values(key);
  const std::size_t offset = index == 0 ? 0 : static_cast<std::size_t>(index) - 1;
  return offset < values.size() ? values[offset] : none;
}

// A target that has been erased but is still stored reads as null.
KOVFeature* KOVFeature::Target(KOVAttr key, int index) const {
  KOVFeature* target = At(key, index).Feature();
  return target != nullptr && !target->IsNull() ? target : nullptr;
}

bool KOVFeature::CanAdopt(const KOVFeature& component) const {
  // A component has one father at a time and lives in his document, so it must be detached before
  // another feature can take it in.
  if (component.Father() != nullptr || component.Document() != Document() ||
      component.state_.layout->IsContainer()) {
    return false;
  }
  // Taking in a feature that holds this one would make a circle. Nothing lies below a feature
  // without components, as a copy is when its father takes it in, so then there is no climb.
  const auto holdsComponents = [&] {
    return std::ranges::any_of(component.state_.values, [](const KOVValue& value) {
      return !value.Members().empty() && value.Members().front().GetTag() == Tag::Component;
    });
  };
  // This test comes before the shortcut below, which would let a feature without components adopt
  // itself.
  if (&component == this) return false;
  if (!holdsComponents()) return true;
  // The component has no father, as checked above, so if it holds this feature at any depth it is
  // the very top of the chain. Comparing the top alone is enough.
  const KOVFeature* top = this;
  while (top->Father() != nullptr) top = top->Father();
  return top != &component;
}

// The door for setting one value. The checks come before the first Change, so a refused write
// leaves no stamp and no journal record.
HRESULT KOVFeature::Write(KOVAttr key, KOVValue value, int index) {
  if (!IsEditable()) return E_FAIL;
  const KOVAttrKey* declared = state_.layout->Find(key);
  if (declared == nullptr || declared->tag != value.GetTag()) return E_INVALIDARG;

  const auto slot = std::ranges::find(state_.values, key, &KOVValue::key);
  const std::span<const KOVValue> stored =
      slot != state_.values.end() ? slot->Members() : std::span<const KOVValue>();
  // last is the place just past the end of a list, and index 0 means that place. With three
  // members last is 4, so 0 and 4 both append at offset 3, while 2 gives offset 1. For a single
  // value 0 and 1 both mean offset 0.
  const int last = declared->isList ? static_cast<int>(stored.size()) + 1 : 1;
  if (index < 0 || index > last) return E_INVALIDARG;
  const std::size_t offset = (index == 0 ? last : index) - 1;
  // A feature written into a list is inserted and pushes the others back, while a plain value
  // replaces the one at its index. Writing C at 1 into [A, B] gives [C, A, B]; writing 9 at 1 into
  // [5, 7] gives [9, 7].
  const bool replaces = offset < stored.size() && !(declared->isList && value.IsFeature());
  // Writing the value already there succeeds without counting as a change, so the stamps stay as
  // they are.
  if (replaces && stored[offset] == value) return S_OK;
  if (value.GetTag() == Tag::Component && !CanAdopt(*value.Feature())) return E_FAIL;

  if (!declared->isList && !value.IsFeature()) {
    // A single value with no other end to tell goes straight to its place in the state.
    const auto position = static_cast<std::size_t>(slot - state_.values.begin());
    Change();
    // When the key holds nothing yet, position equals the number of stored values, and PutSingle
    // adds a new one.
    PutSingle(key, position, std::move(value));
    return S_OK;
  }
  Change();
  // The old value is taken out before its other end is told, and Put then fills the offset it
  // left. From here on slot and stored may be stale, as Take and Connect can move the values.
  // Connect has to read value before Put moves it away.
  if (replaces && (declared->isList || value.IsFeature())) Disconnect(key, Take(key, offset));
  Connect(key, value);
  Put(key, declared->isList, offset, std::move(value));
  return S_OK;
}

KOVISpecAttrKey_var KOVFeature::FindKey(std::string_view name) const {
  const KOVAttrKey* key = state_.layout->Find(KOVAttr::Named(name));
  return key != nullptr && key->name == name ? key : nullptr;
}

KOVList<KOVISpecAttrKey_var> KOVFeature::ListKeys() const {
  return ListOf<KOVISpecAttrKey>(state_.layout->Keys());
}

bool KOVFeature::HasKey(KOVAttr key) const { return state_.layout->Find(key) != nullptr; }

KOVISpecAttrKey_var KOVFeature::AddKey(std::string_view name, KOVAttrKind kind,
                                       KOVAttrKind memberKind) {
  const bool isList = kind == KOVAttrKind::List;
  if (!IsEditable() || name.empty() || HasKey(KOVAttr::Named(name))) {
    return nullptr;
  }
  // A list needs a member kind, and lists of lists are refused.
  if (isList && (memberKind == KOVAttrKind::List || memberKind == KOVAttrKind{})) return nullptr;
  const KOVLayout* grown =
      state_.layout->With({.name = name, .kind = isList ? memberKind : kind, .isList = isList});
  // The layout is const here, so a new key means pointing this feature at another layout, not
  // altering the one it has.
  Change().layout = grown;
  return FindKey(name);
}

HRESULT KOVFeature::RemoveKey(KOVAttr key) {
  // The values go first, while the layout still declares the key: Unset refuses an undeclared one.
  // If it fails, the layout stays as it was.
  if (const HRESULT status = Unset(key); FAILED(status)) return status;
  const KOVLayout* shrunk = state_.layout->Without(key);
  Change().layout = shrunk;
  return S_OK;
}

HRESULT KOVFeature::SetInteger(KOVAttr key, int value, int index) {
  return Write(key, KOVValue(value), index);
}

HRESULT KOVFeature::SetDouble(KOVAttr key, double value, int index) {
  return Write(key, KOVValue(value), index);
}

std::vector<double> KOVFeature::GetDoubles(KOVAttr key) const {
  const std::span<const KOVValue> stored = Values(key);
  std::vector<double> values(stored.size());
  std::ranges::transform(stored, values.begin(), &KOVValue::Real);
  return values;
}

HRESULT KOVFeature::SetDoubles(KOVAttr key, std::span<const double> values) {
  const KOVAttrKey* declared = state_.layout->Find(key);
  if (declared == nullptr || !declared->isList || declared->tag != Tag::Real) return E_INVALIDARG;
  // Equal numbers succeed without a change. A deleted feature skips this test, so that an empty
  // list set on it fails in Unset instead of passing as equal to its empty state.
  if (!IsNull() && std::ranges::equal(Values(key), values, {}, &KOVValue::Real)) return S_OK;
  if (const HRESULT status = Unset(key); FAILED(status)) return status;
  Change();
  // Real numbers have no other end to connect, so they can go straight to Put after one Change
  // instead of through Write for each. The rising offset makes each insertion an append.
  for (std::size_t offset = 0; double value : values) Put(key, true, offset++, KOVValue(value));
  return S_OK;
}

KOVUnicodeString KOVFeature::GetString(KOVAttr key, int index) const {
  return KOVUnicodeString(At(key, index).Text());
}

HRESULT KOVFeature::SetString(KOVAttr key, std::string_view value, int index) {
  return Write(key, KOVValue(value), index);
}

KOVBaseUnknown_var KOVFeature::GetSpecObject(KOVAttr key, int index) const {
  return Target(key, index);
}

KOVListValKOVBaseUnknown_var KOVFeature::GetSpecObjects(KOVAttr key) const {
  KOVListValKOVBaseUnknown_var features;
  features.Reserve(GetListSize(key));
  for (const KOVValue& value : Values(key)) {
    // Erased features are skipped, so the result can be shorter than the stored list and its
    // positions need not match the indices of the key.
    if (value.IsFeature() && !value.Object()->IsNull()) features.Append(value.Object());
  }
  return features;
}

HRESULT KOVFeature::SetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature, int index) {
  const KOVAttrKey* declared = state_.layout->Find(key);
  const KOVFeature_var target = feature;
  if (declared == nullptr || !target) return E_INVALIDARG;
  // A key of some other kind gets a Link value here, and Write refuses it because the tags differ.
  const Tag tag = declared->tag == Tag::Component ? Tag::Component : Tag::Link;
  return Write(key, {tag, target.Get()}, index);
}

// Compares by identity and counts from one, with 0 for null or absent. Among five values the pairs
// tried are offsets 0 and 4, 1 and 3, then 2, so a feature at offset 3 is found on the second step
// and gives 4. If it is stored twice, the place nearest an end wins.
int KOVFeature::GetPosition(KOVAttr key, const KOVBaseUnknown_var& feature) const {
  const KOVBaseUnknown* wanted = feature.Impl();
  if (wanted == nullptr) return 0;
  // From both ends, since long lists are mostly emptied from one of them.
  const std::span<const KOVValue> values = Values(key);
  for (int front = 0, back = static_cast<int>(values.size()) - 1; front <= back; ++front, --back) {
    if (values[front].Object() == wanted) return front + 1;
    if (values[back].Object() == wanted) return back + 1;
  }
  return 0;
}

HRESULT KOVFeature::SetListPosition(KOVAttr key, const KOVBaseUnknown_var& feature, int position) {
  if (!IsEditable()) return E_FAIL;
  const int from = GetPosition(key, feature);
  if (from == 0 || position < 1 || position > GetListSize(key)) return E_INVALIDARG;
  if (from == position) return S_OK;
  Change();
  // The position counts in the list after the removal: moving A to 3 in [A, B, C] leaves [B, C],
  // and inserting at offset 2 gives [B, C, A]. The other end is not told, as the link itself
  // stays.
  Put(key, true, position - 1, Take(key, from - 1));
  return S_OK;
}

// Puts the named members first, in the order given, and lets the rest follow in their present
// order: {C, A} on [A, B, C, D] gives [C, A, B, D].
HRESULT KOVFeature::SetListOrder(KOVAttr key, const KOVListValKOVISpecObject_var& leading) {
  if (!IsEditable()) return E_FAIL;
  const std::span<const KOVValue> members = Values(key);
  std::unordered_map<const KOVBaseUnknown*, std::size_t> offsets;
  offsets.reserve(members.size());
  for (std::size_t offset = 0; offset < members.size(); ++offset) {
    if (const KOVBaseUnknown* object = members[offset].Object())
      offsets.try_emplace(object, offset);
  }

  std::vector<bool> placed(members.size());
  std::vector<KOVValue> order;
  order.reserve(members.size());
  bool moves = false;
  for (const KOVISpecObject_var& member : leading) {
    const auto found = offsets.find(member.Impl());
    // An object that is not in the list, or is named twice, is refused before anything has
    // changed.
    if (found == offsets.end() || placed[found->second]) return E_INVALIDARG;
    // If each named member already stands where it would go, as {A, B} does in [A, B, C], the
    // order is the present one and nothing is recorded.
    moves = moves || found->second != order.size();
    placed[found->second] = true;
    order.push_back(members[found->second]);
  }
  if (!moves) return S_OK;
  for (std::size_t offset = 0; offset < members.size(); ++offset) {
    if (!placed[offset]) order.push_back(members[offset]);
  }

  // A new list, since a record may share the old one.
  KOVValue reordered = KOVValue::EmptyList();
  reordered.EditList().Assign(std::move(order));
  reordered.key = key;
  // The old members have been copied by now, so the edit may replace what the span looks at. A
  // move also implies a stored member, so the key is sure to be found below.
  Change();
  *std::ranges::find(Edit().values, key, &KOVValue::key) = std::move(reordered);
  return S_OK;
}

HRESULT KOVFeature::GetExternalObject(KOVAttr key, KOVFlavorParam flavour,
                                      KOVBaseUnknown_var& object, int index) const {
  // Cleared first, so that an empty slot does not leave the caller with an earlier object.
  object = nullptr;
  const KOVBaseUnknown_var stored = At(key, index).Object();
  if (!stored) return E_FAIL;
  if (KOVIResolvableLink_var link = stored) {
    return link->Resolve(flavour == KOVFlavorParam::Load, object);
  }
  object = stored;
  return S_OK;
}

HRESULT KOVFeature::SetExternalObject(KOVAttr key, const KOVBaseUnknown_var& object, int index) {
  // A feature of a closed document can still be named, as what something was made from.
  KOVBaseUnknown* named = object.Impl();
  // Impl() reaches the feature even when the handle tests false. Such a handle is otherwise
  // refused, as when its feature still has a document.
  const bool isOfClosedDocument = named != nullptr && named->IsAKindOf(KOVFeature::ClassName()) &&
                                  static_cast<KOVFeature*>(named)->Document() == nullptr;
  return object || isOfClosedDocument ? Write(key, {Tag::External, named}, index) : E_INVALIDARG;
}

HRESULT KOVFeature::Unset(KOVAttr key) {
  if (!IsEditable()) return E_FAIL;
  if (!HasKey(key)) return E_INVALIDARG;
  // From the last to the first, so the indices still to come stay valid. A declared key that holds
  // nothing succeeds without a change.
  for (int index = GetListSize(key); index > 0; --index) UnsetAt(key, index);
  return S_OK;
}

HRESULT KOVFeature::UnsetAt(KOVAttr key, int index) {
  if (!IsEditable()) return E_FAIL;
  // Index 0 is no shorthand here, unlike in Write.
  if (index < 1 || index > GetListSize(key)) return E_INVALIDARG;
  Change();
  Disconnect(key, Take(key, index - 1));
  return S_OK;
}

HRESULT KOVFeature::UnsetSpecObject(KOVAttr key, const KOVBaseUnknown_var& feature) {
  // An absent feature has position 0, which UnsetAt refuses. DropLinkTo relies on that failure to
  // go on to the next key.
  return UnsetAt(key, GetPosition(key, feature));
}

KOVListValKOVBaseUnknown_var KOVFeature::ListPointingObjects(const IID& interface) const {
  KOVListValKOVBaseUnknown_var pointing;
  const KOVMetaClass* wanted = KOVMetaClass::Find(interface);
  if (wanted == nullptr) return pointing;
  if (Father() != nullptr && Father()->Answers(*wanted)) pointing.Append(Father());
  // Connect adds one entry to the users for each link, so an object that links here twice is
  // listed twice. Links from other documents and those by kReference are not recorded among the
  // users and do not appear.
  for (const KOVValue& user : Users()) {
    if (user.Object()->Answers(*wanted)) pointing.Append(user.Object());
  }
  return pointing;
}
