/*
 * Stores and reads a sub-sketch's alias under one attribute key. When that string is empty, the
 * name is built from the feature's display name and a catalog text, with the base class's alias as
 * the last resort.
 */
#include "KOVError.h"
#include "ties/KOVIAlias.h"

/// A sub-sketch shows the name that its user gave it, or else its kind and its number.
class KOVESubSketchForAlias : public KOVEOsmAlias {
  KOV_CLASS(KOVESubSketchForAlias, KOVBaseUnknown, CachedExtension, "DftSubSketch");

 public:
  void SetAlias(const KOVUnicodeString& alias) override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    // Without the key, the new alias is dropped silently.
    if (attributes && attributes->HasKey(kAlias)) attributes->SetString(kAlias, alias);
  }

  KOVUnicodeString GetAlias() override {
    const KOVISpecAttrAccess_var attributes = GetImpl();
    if (!Present(attributes) || !Present(attributes->HasKey(kAlias)))
      return KOVEOsmAlias::GetAlias();
    if (KOVUnicodeString given = attributes->GetString(kAlias); !given.empty()) return given;
    const KOVISpecObject_var feature = GetImpl();
    if (!feature) return KOVEOsmAlias::GetAlias();

    KOVUnicodeString name = feature->GetDisplayName();
    const std::size_t dot = name.find('.');
    // With no dot, or nothing in front of it, there is no kind to replace.
    if (dot == 0 || dot == name.npos) return name;
    const char* type =
        feature->IsSubTypeOf("DftSubSketchWithLink") ? "DftSubSketchWithLink" : "DftSubSketch";
    const std::optional<KOVUnicodeString> kind = KOVMsgCatalog::Find("DraftCatalogNLS", type);
    // Only the part before the first dot is replaced. "Sketch.3" with the catalog text "Esquisse"
    // becomes "Esquisse.3".
    return Present(kind, "") ? *kind + name.substr(dot) : KOVEOsmAlias::GetAlias();
  }

 private:
  static constexpr KOVAttr kAlias = "MMAlias";
};

KOV_REGISTER_TIE(KOVIAlias, KOVESubSketchForAlias);
