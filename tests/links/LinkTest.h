/*
 * Gives the link tests short names for the toolbox types, a builder that expects success, and two
 * paths to one edge of one assembly.
 */
#pragma once

#include "AssemblyTest.h"
#include "KOVDfsLinksToolbox.h"

using Links = KOVDfsLinksToolbox;
using Link = KOVIDftLinkableObject_var;
using Path = KOVListValKOVIPrdObject_var;

class LinkTest : public AssemblyTest {
 public:
  template <class... Arguments>
  static Link Build(const Arguments&... arguments) {
    Link link;
    EXPECT_EQ(Links::BuildDftLink(link.Out(), arguments...), S_OK);
    return link;
  }

  Link EdgeLink(const Path& path) const { return Build(element, root, path, repInstance); }
  KOVIPLMNavOccurrence_var Top() const {
    return KOVIDftGenRootOccurrenceMgt_var(machine)->GetRootOccurrence();
  }

  /* These handles give the fixture's objects the interface types by which the builder overloads
     are chosen. */
  KOVILinkableObject_var element = edge;
  KOVIPrdObject_var root = machine;
  KOVIPrdRepInstance_var repInstance = shape1;
  Path deep{arm1, bracket2};
  Path shallow{bracket1};
};
