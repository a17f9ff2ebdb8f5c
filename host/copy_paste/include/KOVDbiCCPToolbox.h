// Copy and paste as programs use it.
#pragma once

#include "KOVCutAndPaste.h"
#include "KOVPathElement.h"

class KOVDbiCCPToolbox {
 public:
  /// The format named after the type of a container, or of a feature's container, or else after the
  /// nearest base of that type.
  static const KOVFormat* GetContainerNativeFormat(const KOVBaseUnknown_var& object);
  static bool IsFormatNative(const KOVBaseUnknown_var& object, const KOVFormat* format);

  /// While a template is cloned, nothing goes along with the objects that were asked for.
  static bool IsTemplateCloningModeOn();
  static void SetTemplateCloningModeOnOff(bool on);

  /// Pastes copies of the objects under the target, by default in their native format, and appends
  /// the pasted features to `results`. It shows no message: a refusal answers E_FAIL.
  static HRESULT DirectPaste(const KOVListValKOVBaseUnknown_var& objects,
                             const KOVPathElement_var& target,
                             KOVListValKOVBaseUnknown_var& results,
                             const KOVFormat* format = nullptr);
};

/// The leaf of a path; any other object stands for itself.
KOVBaseUnknown_var KOVLeafOf(const KOVBaseUnknown_var& objectOrPath);
