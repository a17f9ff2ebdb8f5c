// What the files of this service share.
#pragma once

#include "KOVCutAndPaste.h"
#include "KOVFeature.h"

/// The attributes that make a container a clipboard's: what kind of clip it is, and what it offers.
constexpr const char* kClipKind = "ClipKind";
constexpr const char* kClipContent = "ClipContent";

enum ClipKind { kNoClip, kFullClip, kLightClip };

/// A link of `user` to a feature of another document.
struct KOVForeignLink {
  KOVFeature_var user;
  KOVAttr key;
  KOVFeature_var target;
};

/// Appends those of one feature, its reference among them.
void ListForeignLinks(KOVFeature& user, std::vector<KOVForeignLink>& links);

/// The features that lie in none of the others, each once.
KOVListValKOVBaseUnknown_var Outermost(const KOVObjectSet& features);

/// The container of a feature; a container stands for itself.
KOVIContainer_var ContainerOf(const KOVBaseUnknown_var& object);
