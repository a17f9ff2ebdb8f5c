#pragma once

/// True only while replaying a record that was captured before sheets and dittos got their present
/// default names. The first call decides for the whole process.
bool UsesFormerAliasNaming();
