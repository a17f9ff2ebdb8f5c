/*
 * Finds and creates the named containers directly below a document's compound container; without a
 * document both give null.
 */
#include "KOVApplicativeContainers.h"

KOVIContainer_var KOVGetApplicativeContainer(const KOVDocument_var& document,
                                             std::string_view name) {
  return document ? document->GetCompoundContainer()->GetContainer(name) : nullptr;
}

KOVIContainer_var KOVCreateApplicativeContainer(const KOVDocument_var& document,
                                                std::string_view name,
                                                std::string_view containerType) {
  // A name already taken also gives null, not the existing container.
  if (!document || KOVGetApplicativeContainer(document, name)) return nullptr;
  const KOVIFactoryOfContainers_var factory = document->GetCompoundContainer();
  return factory->CreateContainer(name, containerType);
}
