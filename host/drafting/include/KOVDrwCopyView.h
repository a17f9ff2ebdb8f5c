// Copy views: sub-sketches ("DftSubSketchWithLink") that show a clipped copy of another view.
#pragma once

#include "KOVDrwSubSketch.h"

KOV_HANDLES(KOVIDrwSubSketchWithLink, KOVIDrwSubSketchFactory, KOVIDrwSubSketchWithLinkFactory,
            KOVIDrwCopyViewClippingFactory, KOVIDrwCopyViewProtocol);

class KOVIDrwSubSketchWithLink : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubSketchWithLink, KOVBaseUnknown);

 public:
  enum Status { kOutOfDate = 0, kUpToDate = 1, kUnknown = 4, kUnlinked = 5 };

  virtual HRESULT GetSourceView(KOVBaseUnknown_var& view) = 0;
  virtual HRESULT SetSourceView(const KOVBaseUnknown_var& view) = 0;
  virtual HRESULT RemoveSourceView() = 0;
  /// Gives a `Status`, which is `kUnknown` once the source view is deleted.
  virtual HRESULT GetSynchronizeStatus(int& status) = 0;
  /// Renews a copy that is out of date, and resets its scale and angle. E_FAIL without a source.
  virtual HRESULT Synchronize() = 0;
  /// Appends.
  virtual HRESULT ListClippings(KOVListValKOVBaseUnknown_var& clippings) = 0;
  /// There is room for one. It takes effect when the copy is next renewed.
  virtual HRESULT AddClipping(const KOVBaseUnknown_var& clipping) = 0;
  virtual HRESULT RemoveClipping(const KOVBaseUnknown_var& clipping) = 0;
  /// Writes what the sub-sketch shows into the view that holds it, as that view's own content.
  virtual HRESULT RenderIntoFatherView() = 0;
};

/// Answered by views and details, which receive the new sub-sketch.
class KOVIDrwSubSketchFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubSketchFactory, KOVBaseUnknown);

 public:
  virtual HRESULT Create(KOVBaseUnknown_var& subSketch) = 0;
};

class KOVIDrwSubSketchWithLinkFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwSubSketchWithLinkFactory, KOVBaseUnknown);

 public:
  virtual HRESULT Create(KOVBaseUnknown_var& subSketch) = 0;
};

/// The base of both factories.
class KOVSubSketchFactoryAdapter : public KOVBaseUnknown {
 public:
  virtual HRESULT Create(KOVBaseUnknown_var& subSketch);

 protected:
  virtual HRESULT Instanciate(KOVBaseUnknown_var& subSketch) = 0;
  /// Makes the sub-sketch a child of the view.
  virtual HRESULT Init(const KOVBaseUnknown_var& subSketch);
  virtual HRESULT AnnounceCreation(const KOVBaseUnknown_var& subSketch) = 0;
};

class KOVIDrwCopyViewClippingFactory : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCopyViewClippingFactory, KOVBaseUnknown);

 public:
  /// An empty clipping without a father.
  virtual HRESULT CreateClipping(KOVBaseUnknown_var& clipping) = 0;
};

/// How an object takes part in a copy view. Each operation refills its list. A null clipping, or
/// one with fewer than three vertices, keeps everything.
class KOVIDrwCopyViewProtocol : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwCopyViewProtocol, KOVBaseUnknown);

 public:
  /// The elements below this object that are worth copying.
  virtual HRESULT GetCopyViewChildrens(const KOVBaseUnknown_var& clipping, bool& copiedWhole,
                                       KOVListValKOVBaseUnknown_var& children) = 0;
  /// `inside`: some of the object lies in the polygon. `crossing`: some does and some does not.
  virtual HRESULT IsInClipping(const KOVBaseUnknown_var& clipping, bool& inside,
                               bool& crossing) = 0;
  /// Either copies the object into the target, or asks the caller to paste it.
  virtual HRESULT CopyInTarget(const KOVBaseUnknown_var& target, bool& needsPaste,
                               KOVListValKOVBaseUnknown_var& created) = 0;
  /// Cuts this copy down to what the clipping keeps, and lists what is left of it.
  virtual HRESULT GetResultOfClipping(const KOVBaseUnknown_var& clipping,
                                      const KOVBaseUnknown_var& target,
                                      KOVListValKOVBaseUnknown_var& results) = 0;
  /// Whether the object is cut at the polygon, rather than kept or dropped whole.
  virtual HRESULT IsClippingAuthorize(bool& authorized) = 0;
  /// False for an object that only stands for its children.
  virtual HRESULT GetAmICopied(bool& copied) = 0;
};

/// The protocol of an object that has children.
class KOVEDrwCopyViewProtocolAdapter : public KOVIDrwCopyViewProtocol {
 public:
  HRESULT GetCopyViewChildrens(const KOVBaseUnknown_var& clipping, bool& copiedWhole,
                               KOVListValKOVBaseUnknown_var& children) override;
  HRESULT IsInClipping(const KOVBaseUnknown_var& clipping, bool& inside, bool& crossing) override;
  HRESULT CopyInTarget(const KOVBaseUnknown_var& target, bool& needsPaste,
                       KOVListValKOVBaseUnknown_var& created) override;
  HRESULT GetResultOfClipping(const KOVBaseUnknown_var& clipping, const KOVBaseUnknown_var& target,
                              KOVListValKOVBaseUnknown_var& results) override;
  HRESULT IsClippingAuthorize(bool& authorized) override;
  HRESULT GetAmICopied(bool& copied) override;
  /// The candidates of `GetCopyViewChildrens`: by default the object's components.
  virtual HRESULT GetChildrenToAnalyse(KOVListValKOVBaseUnknown_var& children);
};

/// The protocol of an element. Lines, polylines, circles and arcs are cut at the polygon; any other
/// element is kept whole when some of it lies inside.
class KOVEDrwCopyViewProtocolForLeafAdapter : public KOVEDrwCopyViewProtocolAdapter {
 public:
  HRESULT GetChildrenToAnalyse(KOVListValKOVBaseUnknown_var& children) override;
};
