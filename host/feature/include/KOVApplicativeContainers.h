// The containers that applications add to the documents of others.
#pragma once

#include "KOVDocument.h"

/// Null when the document has no container of that name.
KOVIContainer_var KOVGetApplicativeContainer(const KOVDocument_var& document,
                                             std::string_view name);
/// Null when it has one already.
KOVIContainer_var KOVCreateApplicativeContainer(const KOVDocument_var& document,
                                                std::string_view name,
                                                std::string_view containerType);
