// The containers of a drawing document.
//
//   compound container
//     "KOVDrwCont"          the drawing's features ("KOV2DLCont" for a 2D layout)
//       "HVBGeom", "KOVMFBRP", "Y1AnndCont", "KOVDrwDefaultCont"
//     "KOVDrwMirrorCont"    one for each object of another document that the drawing has a copy of
//       "HVBGeom", "KOVMFBRP"
//
// `KOVDocument::New("KOVDrawing")` makes the drafting container and its members, without a root.
#pragma once

#include "KOVDocument.h"

KOV_HANDLES(KOVIDrwAccessContainer, KOVIDftDocumentServices, KOVITriContAccess,
            KOVITriContRelatives);

class KOVFeature;
class NORVAEntity;

/// Reaches the companions of a drafting container, from it or from one of its mirrors.
class KOVIDrwAccessContainer : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDrwAccessContainer, KOVBaseUnknown);

 public:
  virtual HRESULT GetDrwContainer(const IID& identity, void** container) = 0;
  virtual HRESULT GetHVBContainer(const IID& identity, void** container) = 0;
  virtual HRESULT GetY1AnnContainer(const IID& identity, void** container) = 0;
  virtual HRESULT GetY1GeoContainer(const IID& identity, void** container) = 0;
  virtual HRESULT GetDefaultContainer(const IID& identity, void** container) = 0;
  /// The container for imported legacy annotations that follow the standard of `entity`.
  virtual HRESULT GetY1ImportContainer(NORVAEntity* entity, KOVIContainer** container) = 0;
};

/// Answered by a drawing document. E_FAIL and null when it has no drawing.
class KOVIDftDocumentServices : public KOVBaseUnknown {
  KOV_INTERFACE(KOVIDftDocumentServices, KOVBaseUnknown);

 public:
  virtual HRESULT GetDrawing(const IID& identity, void** drawing) = 0;
};

/// The three containers that work together: those of the features, the geometry and the B-rep.
class KOVITriContAccess : public KOVBaseUnknown {
  KOV_INTERFACE(KOVITriContAccess, KOVBaseUnknown,
                IID::Parse("38195A8A-331B-11D4-947C-0004AC961C60"));

 public:
  virtual HRESULT GetAssociationFromStructure(KOVIContainer** features, KOVIContainer** geometry,
                                              KOVIContainer** brep) = 0;
};

/// Records which geometry and B-rep containers serve the features of a mirror container.
class KOVITriContRelatives : public KOVBaseUnknown {
  KOV_INTERFACE(KOVITriContRelatives, KOVBaseUnknown,
                IID::Parse("C50F7C36-3577-11D4-947C-0004AC961C60"));

 public:
  /// Records those that KOVITriContAccess gives now.
  virtual HRESULT AddAssociation() = 0;
  /// Without `force`, answers E_FAIL while the mirror holds features.
  virtual HRESULT RemoveAssociation(int force) = 0;
};

class KOVDbiMirrorIndex;

/// Gives the mirror containers of one drafting container for a series of sources, each made if
/// need be. The drafting container keeps an index of its mirrors by what they stand for, which it
/// builds again once a mirror made elsewhere, or anything else, has linked to it or unlinked from
/// it, or a replay has put back a state.
class KOVDbiMirrorContFinder {
 public:
  /// Costs nothing until a mirror is asked for, as most callers need none.
  explicit KOVDbiMirrorContFinder(const KOVBaseUnknown_var& container);
  ~KOVDbiMirrorContFinder();
  KOVDbiMirrorContFinder(const KOVDbiMirrorContFinder&) = delete;
  KOVDbiMirrorContFinder& operator=(const KOVDbiMirrorContFinder&) = delete;
  /// As KOVDbiMirrorContToolbox::GetMirrorCont(container, source).
  KOVIContainer_var GetMirrorCont(const KOVBaseUnknown_var& source);

 private:
  /// Finds the drafting container and its index.
  void Look();

  KOVBaseUnknown_var container_;
  bool looked_ = false;
  KOVFeature* drafting_ = nullptr;
  KOVHandle<KOVDbiMirrorIndex> index_;
};

class KOVDbiMirrorContToolbox {
 public:
  /// The mirror container in which `container` keeps its copy of `source`, made and initialised if
  /// need be. A mirror stands for its drafting container here. Empty when `container` is none, or
  /// when there is no mirror yet and the document replays.
  static KOVIContainer_var GetMirrorCont(const KOVBaseUnknown_var& container,
                                         const KOVBaseUnknown_var& source);
  /// Makes a mirror stand for `source`.
  static HRESULT SetSource(const KOVBaseUnknown_var& mirror, const KOVBaseUnknown_var& source);
  /// Appends the mirrors of a drafting container, oldest first.
  static HRESULT GetAllAssociatedMirrorConts(const KOVBaseUnknown_var& container,
                                             KOVListValKOVBaseUnknown_var& mirrors);
  /// The drafting container of a mirror, or of a feature in one.
  static HRESULT GetAssociatedDrwCont(const KOVBaseUnknown_var& object, const IID& identity,
                                      void** container);

  /// S_FALSE while the mirror has neither a geometry nor a B-rep container.
  static HRESULT CheckInternalStructure(const KOVIContainer_var& mirror);
  /// Makes whichever of the two is missing.
  static HRESULT CreateInternalStructure(const KOVIContainer_var& mirror);
};

/// Both tests take features or containers. They answer S_OK for yes, S_FALSE for no, and
/// E_INVALIDARG for anything else.
class KOVDbiDocumentServices {
 public:
  /// A drafting container and its mirrors count as one place.
  static HRESULT IsSameDrwLogicalLocation(const KOVBaseUnknown_var& first,
                                          const KOVBaseUnknown_var& second);
};

class KOVDibDocumentServices {
 public:
  static HRESULT AreInSameContainer(const KOVBaseUnknown_var& first,
                                    const KOVBaseUnknown_var& second);
};
