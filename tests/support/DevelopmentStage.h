// The host reads KOV_DEVELOPMENT_STAGE once, when it is first asked, as a user would set it.
#pragma once

#include <functional>

#include "KOVChecks.h"

/// Runs `body` in a child of the test program, started anew with KOV_DEVELOPMENT_STAGE set when
/// `developing`, and unset otherwise. A failure in the child fails the test, at `where`.
void ExpectInDevelopmentStage(bool developing, const std::function<void()>& body,
                              const KOVHere& where = KOVHere::current());
