// The product data, as drafting reaches it.
#pragma once

#include "KOVAttributes.h"
#include "KOVPLMRepresentations.h"

class KOVDibPLMComponentsToolbox {
 public:
  /// The representation that holds a feature, container or document; a representation is its own.
  /// Null for an object that is not in the product data.
  static KOVBaseUnknown_var GetPLMRepresentation(const KOVBaseUnknown_var& object);
  /// S_FALSE and null when the representation has no container of that name.
  static HRESULT GetApplicativContainer(const KOVIPLMNavRepReference_var& representation,
                                        std::string_view name, KOVIContainer_var& container);

  static KOVIAdpPLMIdentificator_var GetAdpId(const KOVIPLMComponent_var& component);
  /// The component, if it is loaded.
  static KOVIPLMComponent_var FindInSession(const KOVIAdpPLMIdentificator_var& identifier);
  static KOVIPLMComponent_var FindPLMComponentInSession(const KOVIPLMComponent_var& component) {
    return FindInSession(GetAdpId(component));
  }
  /// The setting "Cloud" of the repository "PLMInstallation", off until written.
  static bool IsCloud();
  /// S_OK when the component has been saved, S_FALSE when the database does not have it.
  static HRESULT FindInDatabase(const KOVIAdpPLMIdentificator_var& identifier);
  /// The loaded component, or else the stored one, which `bag` then keeps loaded.
  static KOVIPLMComponent_var FindOrOpen(KOVOmbLifeCycleRootsBag& bag,
                                         const KOVIAdpPLMIdentificator_var& identifier);
  /// The component as something to open. This does not load it.
  static KOVIPLMComponent_var CreateSimplePLMComponent(
      const KOVIAdpPLMIdentificator_var& identifier);

  /// The reference that holds an instance, if it is loaded.
  static KOVIPLMComponent_var GetSessionFather(const KOVIPLMComponent_var& instance);
  /// The same reference, if it has been saved.
  static KOVIAdpPLMIdentificator_var GetDatabaseFather(const KOVIAdpPLMIdentificator_var& instance);
  /// Appends the components, deleted ones too, that an external attribute names. Loads nothing.
  static HRESULT GetDirectPLMRelationFromAttribut(const KOVISpecAttrAccess_var& access,
                                                  const KOVISpecAttrKey_var& key,
                                                  KOVList<KOVIAdpPLMIdentificator_var>& relations);
};

/// The drafting base and the drafting infrastructure know the toolbox under a name each.
using KOVDbiPLMComponentsToolbox = KOVDibPLMComponentsToolbox;
