// Features as publishers and as instances.
#include <cmath>
#include <utility>
#include <vector>

#include "KOVFeature.h"
#include "KOVHandOff.h"
#include "KOVQntRelation.h"
#include "KOVQntTypes.h"
#include "ties/KOVIInstance.h"
#include "ties/KOVIInstanceAttributes.h"

namespace {

constexpr const char* kUserElements = "UserElements";

/// The parameter under the attribute of that name, or else the user's parameter of that name.
KOVIQntParm_var FindParameter(const KOVFeature& feature, std::string_view name) {
  if (KOVIQntParm_var parameter = feature.Target(KOVAttr::Named(name))) return parameter;
  for (const KOVIQntParm_var parameter : feature.GetSpecObjects(kUserElements)) {
    if (parameter && parameter->Name() == name) return parameter;
  }
  return nullptr;
}

bool IsText(const KOVIValue_var& value) {
  const KOVIQntParm_var parameter = value;
  return parameter && !parameter->RealValue();
}

class KOVQntFeatureInstance : public KOVQntInstanceAdapter {
  KOV_CLASS(KOVQntFeatureInstance, KOVBaseUnknown, CodeExtension, kFeatureType);

 public:
  KOVUnicodeString GetTypeName() override { return GetImpl()->IsA(); }
  KOVUnicodeString GetPackageName() override { return {}; }
};

}  // namespace

KOV_REGISTER_TIE(KOVIInstance, KOVQntFeatureInstance);
KOV_REGISTER_TIE(KOVIInstanceAttributes, KOVQntFeatureInstance);

HRESULT KOVQntBasicAdapter::AppendElement(const KOVISpecObject_var& element) {
  if (!element || element->GetFather()) return E_INVALIDARG;
  if (!AllowUserAppend()) return E_FAIL;
  KOVFeature& self = KOVFeature::Of(this);
  if (KOVDocumentOf(element) != KOVDocumentOf(&self)) return E_INVALIDARG;
  self.AddKey(kUserElements, KOVAttrKind::List, KOVAttrKind::Component);
  return self.SetSpecObject(kUserElements, element);
}

HRESULT KOVQntBasicAdapter::RemoveElement(const KOVISpecObject_var& element) {
  if (KOVFeature::Of(this).GetPosition(kUserElements, element) == 0) return E_INVALIDARG;
  LifeCycleObject_var(element)->remove();
  return S_OK;
}

KOVIQntParmFactory_var KOVQntBasicAdapter::GetFactory() { return KOVFeature::Of(this).Container(); }

namespace {

/// The children of a publisher that a visit is going through.
struct VisitedChildren {
  KOVIVisitor* visitor;
  int recursively;
  KOVListValKOVISpecObject_var children;
  int next = 1;
};

/// Where the walk in progress takes the children of the publisher that it is entering, and with
/// what visit it enters it.
struct Entering {
  std::vector<VisitedChildren>* walk = nullptr;
  const KOVBaseUnknown* publisher = nullptr;
  const KOVIVisitor* visitor = nullptr;
  int recursively = 0;
};

}  // namespace

void KOVQntBasicAdapter::VisitChildren(KOVIVisitor* visitor, int recursively) {
  if (!Present(visitor, "")) return;
  VisitedChildren listed{visitor, recursively, {}};
  GetDirectChildren(KOVISpecObject::ClassName(), listed.children);
  // A publisher entered by a walk hands its children to that walk, which visits them next, as a
  // call would: publishers in one another to any depth take no deeper stack. What a publisher of
  // its own shows first, as a sheet its name and scale, it has shown by then. A visit of another
  // kind that the publisher's own showing starts goes on by calls, done before the walk goes on.
  if (const auto entering = KOVHandOff<Entering>::Take([&](const Entering& offered) {
        return offered.publisher == GetImpl() && offered.visitor == visitor &&
               offered.recursively == recursively;
      })) {
    entering->walk->push_back(std::move(listed));
    return;
  }
  std::vector<VisitedChildren> walk;
  walk.push_back(std::move(listed));
  while (!walk.empty()) {
    VisitedChildren& top = walk.back();
    if (top.next > top.children.Size()) {
      walk.pop_back();
      continue;
    }
    const KOVISpecObject_var child = top.children[top.next++];
    KOVIVisitor* const each = top.visitor;
    const int deep = top.recursively;
    if (!child || (Is<KOVIQntRelation>(child) && !each->SpecialDataNeeded())) continue;
    each->Visit(child.Impl());
    if (deep == 0) continue;
    const KOVIParmPublisher_var publisher = child;
    if (publisher && each->VisitPublisherForRecursion(publisher)) {
      const KOVHandOff<Entering> offer({&walk, child->GetImpl(), each, deep});
      publisher->VisitChildren(each, deep);
    }
  }
}

void KOVQntBasicAdapter::GetDirectChildren(const char* type,
                                           KOVListValKOVISpecObject_var& children) {
  KOVFeature::Of(this).ForEachComponent([&](KOVFeature& child) {
    if (child.Answers(type)) children.Append(&child);
  });
}

void KOVQntBasicAdapter::GetAllChildren(const char* type, KOVListValKOVISpecObject_var& children) {
  KOVAppendAllBelow(this, type, children);
}

KOVIType_var KOVQntInstanceAdapter::Type() {
  const KOVITypeDictionary_var dictionary = KOVGlobalFunctions::GetTypeDictionary();
  dictionary->LoadPackage(GetPackageName());
  return dictionary->AddType(GetTypeName());
}

KOVListValKOVUnicodeString KOVQntInstanceAdapter::ListAttributes() {
  const KOVFeature& self = KOVFeature::Of(this);
  KOVListValKOVUnicodeString names;
  for (const KOVISpecAttrKey_var& key : self.ListKeys()) {
    if (key->GetType() == KOVAttrKind::List) continue;
    if (KOVQntInstanceAdapter::GetValue(key->GetName())) names.Append(key->GetName());
  }
  for (const auto& parameter : ListOf<KOVIQntParm>(self.GetSpecObjects(kUserElements))) {
    names.Append(parameter->Name());
  }
  return names;
}

KOVIValue_var KOVQntInstanceAdapter::GetValue(const KOVUnicodeString& attribute) {
  const KOVFeature& self = KOVFeature::Of(this);
  if (KOVIQntParm_var parameter = FindParameter(self, attribute)) return parameter->Value();
  const KOVISpecAttrKey_var key = self.FindKey(attribute);
  if (!key || !self.HasValue(key)) return nullptr;
  const KOVIQntParmFactory_var factory = KOVQntGlobalFunctions::GetVolatileFactory();
  switch (key->GetType()) {
    case KOVAttrKind::Boolean:
      return factory->CreateBoolean(attribute, self.GetBoolean(key));
    case KOVAttrKind::Byte:
    case KOVAttrKind::Integer:
      return factory->CreateReal(attribute, self.GetInteger(key));
    case KOVAttrKind::Real:
      return factory->CreateReal(attribute, self.GetDouble(key));
    case KOVAttrKind::String:
      return factory->CreateString(attribute, self.GetString(key));
    default:
      return nullptr;
  }
}

HRESULT KOVQntInstanceAdapter::SetValue(const KOVUnicodeString& attribute,
                                        const KOVIValue_var& value) {
  if (!value) return E_INVALIDARG;
  KOVFeature& self = KOVFeature::Of(this);
  if (KOVIQntParm_var parameter = FindParameter(self, attribute)) {
    return IsText(value) ? parameter->SetValue(value->AsString())
                         : parameter->SetValue(value->AsReal());
  }
  const KOVISpecAttrKey_var key = self.FindKey(attribute);
  if (!key || key->GetType() == KOVAttrKind::List) return E_INVALIDARG;
  if (IsText(value)) return self.SetString(key, value->AsString());
  if (key->GetType() == KOVAttrKind::Real) return self.SetDouble(key, value->AsReal());
  return self.SetInteger(key, static_cast<int>(std::lround(value->AsReal())));
}
