#include "KOVIDrwCCPViewExtension.h"

constinit const IID IID_KOVIDrwCCPViewExtension =
    IID::Parse("3FC766A7-5E56-4EE5-AFD3-E459CD924BDD");

// Enters the identity in the dictionary at load.
[[maybe_unused]] static const KOVMetaClass& kInterface = KOVIDrwCCPViewExtension::MetaObject();
