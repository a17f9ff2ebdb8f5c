// Cut, copy and paste as the user's commands run them.
#pragma once

#include <vector>

#include "KOVCutAndPaste.h"
#include "KOVDocument.h"

/// Owns copies of what was last copied or cut. They outlive their sources, and can be pasted any
/// number of times. Objects and targets are features or paths. Transactions are the caller's.
class KOVClipboard {
 public:
  using Objects = KOVListValKOVBaseUnknown_var;

  /// Without a format, the one that carries most of the objects is chosen. When nothing can be
  /// copied it answers E_FAIL and keeps what it held.
  HRESULT Copy(const Objects& objects, const KOVFormat* format = nullptr);
  /// Answers E_FAIL and changes nothing unless every object can be both copied and removed.
  HRESULT Cut(const Objects& objects);
  /// Removes the objects and all that cannot stay without them. Answers how many that were.
  static int Delete(const Objects& objects);

  /// Answers the pasted features. A container as the target leaves the place to that container. A
  /// refusal is reported by KOVDrwError.
  Objects Paste(const KOVBaseUnknown_var& target);

  /// For data of other applications: empties the clipboard, and answers a container to create the
  /// data in. `Hold` then makes a feature of that container part of the content.
  KOVIContainer_var Open(const KOVFormat& format, std::string_view containerType = "KOVContainer");
  HRESULT Hold(const KOVBaseUnknown_var& feature);

  Objects Content() const;
  const KOVFormat* Format() const { return format_; }

 private:
  /// A link from the content to a detail or shared resource that was not copied, with a spare copy
  /// of that target for the time when it is gone.
  struct Dependency {
    KOVBaseUnknown_var user;
    KOVAttr key;
    KOVBaseUnknown_var original;
    KOVBaseUnknown_var spare;
  };

  bool Fill(const Objects& features, const KOVFormat& format);
  void KeepSpares();
  void UseSpares() const;
  KOVClipboard ConvertedTo(const KOVFormat& format) const;

  KOVDocument_var document_;
  KOVIContainer_var container_;
  const KOVFormat* format_ = nullptr;
  std::vector<Dependency> dependencies_;
  bool isComplete_ = false;  // whether every object that was asked for has a copy
};
