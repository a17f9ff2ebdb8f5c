#include "KOVQntRelation.h"

#include "KOVQntEngine.h"
#include "KOVQntTypes.h"

namespace {

const KOVStartup kRelation{
    "Relation",
    "Knowledge.feat",
    kFeatureType,
    {attr::List(attr::Link("In")), attr::List(attr::Link("Out")),
     attr::List(attr::Component("Controls")), attr::Boolean("Active", 1),
     attr::Boolean("Synchronous", 1), attr::Boolean("Owed"), attr::Boolean("OutsideUpdate"),
     attr::Boolean("Const"), attr::Boolean("Hidden"), attr::Integer("UserAccess")}};

const KOVStartup kRelationSet{
    "RelationSet", "Knowledge.feat", kFeatureType, {attr::List(attr::Component("Relations"))}};

constexpr KOVAttr kParameterLists[] = {"In", "Out"};

KOVUnicodeString NamesOf(const KOVListValKOVBaseUnknown_var& parameters) {
  KOVUnicodeString names;
  for (const KOVBaseUnknown_var& parameter : parameters) {
    names += (names.empty() ? "" : ", ") + KOVAliasOf(parameter);
  }
  return names;
}

class KOVQntRelationBuild : public KOVIFeatureBuild {
  KOV_CLASS(KOVQntRelationBuild, KOVIFeatureBuild, CodeExtension, "Relation");

 public:
  HRESULT Build() override {
    const KOVIQntRelation_var relation = GetImpl();
    if (!relation || relation->IsUpdated() || !relation->IsIntegratedToUpdateProcess() ||
        !relation->CanBeEvaluated()) {
      return S_FALSE;
    }
    return KOVIParmValuator_var(relation)->Valuate() == KOVQnt::True ? S_OK : E_FAIL;
  }
};

class KOVQntRelationSet : public KOVIQntRelationSet {
  KOV_CLASS(KOVQntRelationSet, KOVIQntRelationSet, CodeExtension, "RelationSet");
};

}  // namespace

KOV_REGISTER_BOA(KOVIFeatureBuild, KOVQntRelationBuild);
KOV_REGISTER_BOA(KOVIQntRelationSet, KOVQntRelationSet);

KOVUnicodeString KOVQntRelation::Show() const {
  return NamesOf(OutParameters()) + " = " + Name() + '(' + NamesOf(InParameters()) + ')';
}

KOVIType_var KOVQntRelation::Type() const {
  return KOVGlobalFunctions::GetTypeDictionary()->AddType(GetImpl()->IsA());
}

KOVQnt::Access KOVQntRelation::UserAccess() const {
  const KOVFeature& self = KOVFeature::Of(this);
  return self.HasValue("UserAccess") ? static_cast<KOVQnt::Access>(self.GetInteger("UserAccess"))
                                     : KOVQnt::Access::Write;
}

void KOVQntRelation::SetUserAccess(KOVQnt::Access access) {
  KOVFeature::Of(this).SetInteger("UserAccess", static_cast<int>(access));
}

bool KOVQntRelation::IsConst() const { return KOVFeature::Of(this).GetBoolean("Const"); }
void KOVQntRelation::SetConst(bool constant) { KOVFeature::Of(this).SetBoolean("Const", constant); }
bool KOVQntRelation::IsHidden() const { return KOVFeature::Of(this).GetBoolean("Hidden"); }
void KOVQntRelation::SetHidden(bool hidden) { KOVFeature::Of(this).SetBoolean("Hidden", hidden); }

void KOVQntRelation::ClearParameters() {
  for (KOVAttr list : kParameterLists) KOVFeature::Of(this).Unset(list);
}

HRESULT KOVQntRelation::Add(const KOVBaseUnknown_var& parameter, KOVQnt::Role role) {
  if (!Is<KOVIQntParm>(parameter)) return E_INVALIDARG;
  return KOVFeature::Of(this).SetSpecObject(kParameterLists[static_cast<int>(role)], parameter);
}

HRESULT KOVQntRelation::Suppress(const KOVBaseUnknown_var& parameter) {
  HRESULT result = E_INVALIDARG;
  for (KOVAttr list : kParameterLists) {
    if (SUCCEEDED(KOVFeature::Of(this).UnsetSpecObject(list, parameter))) result = S_OK;
  }
  return result;
}

HRESULT KOVQntRelation::Replace(const KOVBaseUnknown_var& parameter,
                                const KOVBaseUnknown_var& replacement) {
  if (!Is<KOVIQntParm>(replacement)) return E_INVALIDARG;
  KOVFeature& self = KOVFeature::Of(this);
  HRESULT result = E_INVALIDARG;
  for (KOVAttr list : kParameterLists) {
    const int position = self.GetPosition(list, parameter);
    if (position > 0 && SUCCEEDED(self.SetSpecObject(list, replacement, position))) {
      result = self.UnsetAt(list, position + 1);
    }
  }
  return result;
}

KOVListValKOVBaseUnknown_var KOVQntRelation::Parameters() const {
  KOVListValKOVBaseUnknown_var parameters = InParameters();
  parameters.AppendAll(OutParameters());
  return parameters;
}

KOVListValKOVBaseUnknown_var KOVQntRelation::OutParameters() const {
  return KOVFeature::Of(this).GetSpecObjects("Out");
}

KOVListValKOVBaseUnknown_var KOVQntRelation::InParameters() const {
  return KOVFeature::Of(this).GetSpecObjects("In");
}

KOVListValKOVBaseUnknown_var KOVQntRelation::ModifiedParms() const {
  KOVListValKOVBaseUnknown_var parameters = OutParameters();
  parameters.AppendAll(ListOf<KOVIQntParm>(KOVFeature::Of(this).Components()));
  return parameters;
}

bool KOVQntRelation::IsSynchronous() const {
  return KOVFeature::Of(this).GetBoolean("Synchronous");
}

void KOVQntRelation::SetSynchronous(bool synchronous) {
  KOVFeature::Of(this).SetBoolean("Synchronous", synchronous);
  if (synchronous) Restore();
}

bool KOVQntRelation::CanBeEvaluated() const {
  return IsActivated() == KOVQnt::True && !IsBroken() && !IsBeingRestored();
}

bool KOVQntRelation::IsUpdated() const { return !KOVFeature::Of(this).GetBoolean("Owed"); }

void KOVQntRelation::SetNotUpdated() { KOVFeature::Of(this).SetBoolean("Owed", true); }

void KOVQntRelation::Activate() {
  KOVFeature::Of(this).SetBoolean("Active", true);
  if (IsSynchronous()) Restore();
}

void KOVQntRelation::Desactivate() { KOVFeature::Of(this).SetBoolean("Active", false); }

KOVQnt::Boolean KOVQntRelation::IsActivated() const {
  return KOVFeature::Of(this).GetBoolean("Active") ? KOVQnt::True : KOVQnt::False;
}

KOVISpecObject_var KOVQntRelation::Root() const {
  const KOVFeature* root = &KOVFeature::Of(this);
  while (root->Father() != nullptr) root = root->Father();
  return root;
}

bool KOVQntRelation::IsBroken() const {
  const KOVFeature& self = KOVFeature::Of(this);
  return Parameters().Size() != self.GetListSize("In") + self.GetListSize("Out");
}

void KOVQntRelation::IntegrateToUpdateProcess(bool integrated) {
  KOVFeature::Of(this).SetBoolean("OutsideUpdate", !integrated);
}

bool KOVQntRelation::IsIntegratedToUpdateProcess() const {
  return !KOVFeature::Of(this).GetBoolean("OutsideUpdate");
}

bool KOVQntRelation::IsBeingRestored() const { return KOVFeature::Of(this).IsReplayed(); }

KOVUnicodeString KOVQntRelation::Pathname() const {
  KOVUnicodeString path = Name();
  for (KOVFeature* above = KOVFeature::Of(this).Father(); above != nullptr;
       above = above->Father()) {
    path.insert(0, KOVAliasOf(above) + '\\');
  }
  return path;
}

void KOVQntRelation::Restore() {
  if (!IsUpdated()) Valuate();
}

KOVQnt::Boolean KOVQntRelation::Valuate() {
  return CanBeEvaluated() ? AsEvaluation([this] { return Evaluate(); }) : KOVQnt::False;
}

KOVQnt::Boolean KOVQntRelation::AsEvaluation(const std::function<KOVQnt::Boolean()>& body) {
  return KOVQntEngine::Run(KOVFeature::Of(this), body);
}
