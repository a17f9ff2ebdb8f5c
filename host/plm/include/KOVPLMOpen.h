// Opening products: filters, the open service and editors.
#pragma once

#include <vector>

#include "KOVProductStructure.h"

KOV_HANDLES(KOVIWSPPVS, KOVIWSPPVSResult, KOVIPLMOpen, KOVIPLMEditorRoots);

/// A filter: a component that selects some of the components under one root.
class KOVIWSPPVS : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIWSPPVS, KOVBaseUnknown);

 public:
  virtual KOVIAdpPLMIdentificator_var GetFilteredProduct() const = 0;
  virtual KOVIWSPPVSResult_var GetResult() const = 0;
};

class KOVIWSPPVSResult : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIWSPPVSResult, KOVBaseUnknown);

 public:
  /// Appends the selected components that still exist.
  virtual HRESULT GetResults(KOVList<KOVIAdpPLMIdentificator_var>& selection) const = 0;
};

/// Modes of an opening. This host opens alike in all of them.
class KOVRPXNavOpenParameters {
 public:
  void SetModeValue(unsigned mode) { modes_.push_back(mode); }
  const std::vector<unsigned>& GetModeValues() const { return modes_; }

 private:
  std::vector<unsigned> modes_;
};

/// The roots of one editor that is yet to be opened.
class KOVIPLMEditorRoots : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMEditorRoots, KOVBaseUnknown);

 public:
  virtual void SetRoots(const KOVListValKOVIPLMComponent_var& roots) = 0;
  virtual const KOVListValKOVIPLMComponent_var& GetRoots() const = 0;
};

class KOVIPLMOpen : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIPLMOpen, KOVBaseUnknown);

 public:
  /// Appends to `opened` the components, the roots, and then what the instances among them stand
  /// for, each once. The caller keeps them loaded with a roots bag. E_FAIL when one is deleted.
  virtual HRESULT Open(const KOVListValKOVIPLMComponent_var& components,
                       const KOVListValKOVIPLMComponent_var& roots,
                       const KOVRPXNavOpenParameters& parameters,
                       KOVListValKOVBaseUnknown_var& opened) = 0;
  /// An editor takes one reference, and keeps loaded what is loaded under it. A root that has its
  /// editor already gets no other: S_FALSE when no editor was opened.
  virtual HRESULT OpenEditors(const KOVList<KOVIPLMEditorRoots_var>& contents,
                              KOVList<KOVFrmEditor_var>& editors) = 0;
};

class KOVPLMServices {
 public:
  static KOVIPLMOpen_var GetOpenServices();
  static KOVIPLMEditorRoots_var CreatePLMEditorRoots();
};
