// The keywords that an object brings into a catalog.
#pragma once

#include "KOVObjectModel.h"

KOV_HANDLES(KOVIAdpPLMIdentificator, PLMICLGChapter, PLMICLGDescription, PLMIClass);
class KOVDftClgKeywordBase;

/// A named real or text. Neither of its names may be empty.
class KOV_EXPORT KOVDftCLGKeyword {
 public:
  KOVDftCLGKeyword(const KOVUnicodeString& name, const KOVUnicodeString& qualifiedName,
                   const KOVUnicodeString& value);
  KOVDftCLGKeyword(const KOVUnicodeString& name, const KOVUnicodeString& qualifiedName,
                   double value);
  KOVDftCLGKeyword(const KOVDftCLGKeyword& other);
  KOVDftCLGKeyword& operator=(const KOVDftCLGKeyword& other);
  virtual ~KOVDftCLGKeyword();

  /// The same names and exactly the same value.
  bool operator==(const KOVDftCLGKeyword& other) const;

  /// Opens the component, and gives the value to its attributes "name" and "qualifiedName".
  HRESULT ApplyKeyword(const KOVIAdpPLMIdentificator_var& identifier) const;
  /// Declares the keyword. S_FALSE when the chapter has it already.
  HRESULT ApplyKeyword(const PLMICLGChapter_var& chapter) const;
  /// Values the keyword, which the description's chapter must have declared.
  HRESULT ApplyKeyword(const PLMICLGDescription_var& description) const;
  /// E_NOTIMPL: classes take no keywords.
  HRESULT ApplyKeyword(const PLMIClass_var& libraryClass) const;

 private:
  std::unique_ptr<KOVDftClgKeywordBase> value_;  // never null
};

/// Holds copies of the keywords that it is given.
class KOV_EXPORT KOVListValKOVDftCLGKeyword : public KOVList<KOVDftCLGKeyword> {
 public:
  using Comparison = int (*)(const KOVDftCLGKeyword& first, const KOVDftCLGKeyword& second);

  KOVListValKOVDftCLGKeyword() = default;
  explicit KOVListValKOVDftCLGKeyword(int capacity) { Reserve(std::max(capacity, 0)); }

  /// The shorter list comes first; between equally long ones the first difference decides.
  static int Compare(const KOVListValKOVDftCLGKeyword& first,
                     const KOVListValKOVDftCLGKeyword& second, Comparison compare);
  /// The first position from `start` on that holds an equal keyword, or 0.
  int Locate(const KOVDftCLGKeyword& keyword, int start = 1) const;

  using KOVList::Size;
  /// Cuts the list, or fills it up with copies of `filler`.
  void Size(int size, const KOVDftCLGKeyword& filler);
};
