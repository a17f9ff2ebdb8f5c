#include "KOVPLMCatalogs.h"

#include "KOVPLMStore.h"
#include "KOVQntTypes.h"
#include "ties/PLMICLGChapter.h"

namespace {

class PLMCatalogDescription : public PLMICLGDescription {
  KOV_CLASS(PLMCatalogDescription, PLMICLGDescription, Component);

 public:
  PLMCatalogDescription(const KOVBaseUnknown_var& chapter, const KOVBaseUnknown_var& item)
      : chapter_(chapter), item_(item) {}

  KOVBaseUnknown_var GetItem() const override { return item_.Lock(); }

  Value GetKeywordValue(const KOVUnicodeString& name) const override {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : Value();
  }
  HRESULT SetKeywordValue(const KOVUnicodeString& name, double value) override {
    return Set(name, value);
  }
  HRESULT SetKeywordValue(const KOVUnicodeString& name, const KOVUnicodeString& value) override {
    return Set(name, value);
  }

 private:
  HRESULT Set(const KOVUnicodeString& name, Value value);

  KOVBaseUnknown_WR chapter_;
  KOVBaseUnknown_WR item_;
  std::map<KOVUnicodeString, Value> values_;
};

class PLMCatalogChapter : public KOVPLMComponent {
  KOV_CLASS(PLMCatalogChapter, KOVPLMComponent, Component);

 public:
  explicit PLMCatalogChapter(std::string_view name = {}) : KOVPLMComponent("Chapter", name) {}
  PLMCatalogChapter(const PLMCatalogChapter&) = delete;
  PLMCatalogChapter& operator=(const PLMCatalogChapter&) = delete;

  /// A chapter that is the last to hold a sub-chapter takes the sub-chapter's own before letting
  /// it go, so that a deep catalog goes level by level and not from within itself.
  ~PLMCatalogChapter() override {
    std::vector<KOVBaseUnknown_var> below;
    const auto take = [&below](KOVListValKOVBaseUnknown_var& chapters) {
      for (const KOVBaseUnknown_var& chapter : chapters) below.push_back(chapter);
      chapters.RemoveAll();
    };
    take(chapters_);
    while (!below.empty()) {
      const KOVBaseUnknown_var last = std::move(below.back());
      below.pop_back();
      auto& chapter = static_cast<PLMCatalogChapter&>(*last);
      if (chapter.References() == 1) take(chapter.chapters_);
    }
  }

  HRESULT CreateSubChapter(const KOVList<PLMPSIAttrValuation>& valuations,
                           PLMICLGChapter_var& chapter) {
    chapter = nullptr;
    const auto created = KOVNew<PLMCatalogChapter>();
    for (const auto& [attribute, value] : valuations) {
      if (!value) return E_INVALIDARG;
      created->SetAttribute(attribute.name, value->AsString());
    }
    chapters_.Append(created);
    MarkChanged();
    chapter = created;
    return S_OK;
  }
  KOVList<PLMICLGChapter_var> ListSubChapters() const { return ListOf<PLMICLGChapter>(chapters_); }

  bool HasKeyword(const KOVUnicodeString& name) const {
    return std::ranges::any_of(keywords_, [&](const auto& each) { return each.name == name; });
  }
  HRESULT AddKeyword(const KOVUnicodeString& name, const KOVUnicodeString& qualifiedName,
                     const KOVUnicodeString& comment) {
    if (name.empty()) return E_INVALIDARG;
    if (HasKeyword(name)) return PLMICLGChapter::kKeywordExists;
    keywords_.Append({name, qualifiedName, comment});
    MarkChanged();
    return S_OK;
  }
  KOVList<PLMICLGChapter::Keyword> ListKeywords() const { return keywords_; }

  HRESULT CreateDescription(const KOVILinkableObject_var& item,
                            PLMICLGDescription_var& description) {
    description = item ? KOVNew<PLMCatalogDescription>(this, item) : nullptr;
    if (!description) return E_INVALIDARG;
    descriptions_.Append(description);
    MarkChanged();
    return S_OK;
  }
  KOVList<PLMICLGDescription_var> ListDescriptions() const { return descriptions_; }

  HRESULT Finish() const {
    const auto hasItem = [](const auto& each) { return static_cast<bool>(each->GetItem()); };
    return std::ranges::all_of(descriptions_, hasItem) ? S_OK : E_FAIL;
  }

  /// Saves the sub-chapters, each before the chapter that holds it, and this one unless one of them
  /// failed. They wait on a stack of their own, so that a deep catalog costs no depth of calls.
  HRESULT Save() override {
    struct Level {
      PLMCatalogChapter* chapter;
      KOVList<KOVHandle<PLMCatalogChapter>> below;
      int next = 1;
      HRESULT result = S_OK;
    };
    std::vector<Level> levels;
    levels.push_back({this, ListOf<PLMCatalogChapter>(chapters_)});
    while (true) {
      Level& level = levels.back();
      if (level.next <= level.below.Size()) {
        PLMCatalogChapter& sub = *level.below[level.next++];
        levels.push_back({&sub, ListOf<PLMCatalogChapter>(sub.chapters_)});
        continue;
      }
      const HRESULT status =
          FAILED(level.result) ? level.result : level.chapter->KOVPLMComponent::Save();
      levels.pop_back();
      if (levels.empty()) return status;
      if (SUCCEEDED(levels.back().result)) levels.back().result = status;
    }
  }

 private:
  KOVListValKOVBaseUnknown_var chapters_;
  KOVList<PLMICLGChapter::Keyword> keywords_;
  KOVList<PLMICLGDescription_var> descriptions_;
};

HRESULT PLMCatalogDescription::Set(const KOVUnicodeString& name, Value value) {
  const KOVHandle<PLMCatalogChapter> chapter = chapter_.Lock();
  if (!chapter || !chapter->HasKeyword(name)) return E_INVALIDARG;
  values_.insert_or_assign(name, std::move(value));
  chapter->MarkChanged();
  return S_OK;
}

class PLMCatalogServices : public PLMICLGCatalogServices {
  KOV_CLASS(PLMCatalogServices, PLMICLGCatalogServices, Component);

 public:
  void SetMode(int mode) override { mode_ = mode; }
  int GetMode() const override { return mode_; }
  PLMICLGChapter_var CreateCatalog(std::string_view name) override {
    return KOVNew<PLMCatalogChapter>(name);
  }

 private:
  int mode_ = kInteractive;
};

}  // namespace

KOV_REGISTER_TIE(PLMICLGChapter, PLMCatalogChapter);

PLMICLGCatalogServices_var PLMEGetCatalogServices() {
  static const KOVBaseUnknown_var services = KOVNew<PLMCatalogServices>();
  return services;
}

HRESULT KOVPLMTypeServices::GetZvoTypeFromAdpType(const KOVIAdpType_var& type,
                                                  KOVIType_var& knowledgeType) {
  if (!type) return E_INVALIDARG;
  knowledgeType = KOVGlobalFunctions::GetTypeDictionary()->AddType(type->GetName());
  return S_OK;
}

HRESULT KOVQntPLMTypeAttrServices::FindAttribute(const KOVIType_var& type, std::string_view name,
                                                 std::optional<KOVAttributeInfos>& attribute) {
  if (!type || name.empty()) return E_INVALIDARG;
  attribute.emplace(KOVQntGlobalFunctions::GetParmDictionary()->GetStringType(), name);
  return S_OK;
}
