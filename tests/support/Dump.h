// The content of a document as canonical text.
#pragma once

#include <string>

#include "KOVFeature.h"

/// Every container, feature and value of a document, or of one feature with its components.
/// Features are numbered within the dump, so that equal content gives equal text wherever it lies.
/// Update status is no content.
std::string Dump(const KOVBaseUnknown_var& root);

/// Every living container and feature of a document, each container before its members.
KOVList<KOVFeature_var> AllFeatures(const KOVDocument_var& document);
