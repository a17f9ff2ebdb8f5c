#pragma once

#include "KOVDrawingModel.h"
#include "KOVGeoFactory.h"

/// The process-wide entry to the drafting data of one document.
///
/// A session does not follow the active document: it is bound when it is created, and by `Init`. Of
/// its document it keeps only the geometry factory alive; the containers it names are looked up
/// when asked for, and asking for one that is missing or gone logs an assertion and gives null.
class KOV_EXPORT KOVDrwSession {
 public:
  /// Makes a new session the current one, bound to the drawing of the current editor if there is
  /// one. The session before it stays valid for those who hold it, until the library is unloaded.
  static KOVDrwSession* CreateSession(const char* name);
  /// The current session, created if need be.
  static KOVDrwSession* GetSession();

  /// A copy is bound to the same document. Each session has a temporary factory of its own.
  KOVDrwSession(const KOVDrwSession& other);
  KOVDrwSession& operator=(const KOVDrwSession& other);
  ~KOVDrwSession();

  /// Binds the session to a drawing document, a part document or a drawing root. Null is ignored.
  void Init(const KOVBaseUnknown_var& object);

  KOVIContainer_var GetDrwContainer() const;
  /// The startups live in the drafting container.
  KOVIContainer_var GetStartUpContainer() const { return GetDrwContainer(); }
  KOVIContainer_var GetDrwDefaultContainer() const;
  /// The container of the legacy annotations.
  KOVIContainer_var GetY1ElementsContainer() const;
  KOVIDrawing_var GetDrw() const;

  /// The document's geometry factory, or else the temporary one. The session owns it.
  KOVGeoFactory* GetGeoFactory();
  /// The factory in which to work on `geometry`: for a legacy element the document's legacy
  /// geometry container, emptied first unless `clear` is 0; for a modeler object or for null the
  /// temporary factory; otherwise none.
  KOVBaseUnknown_var GetTmpContainer(const KOVGeometry_var& geometry, int clear);
  /// Closes the temporary factory, with all that was made in it.
  void FlushTmpContainer();

  /// Unbinds this session and destroys the current one, which usually is this very object.
  void NewDeleteSession(const char* name);
  /// Does nothing.
  void DeleteSession(const char* /*name*/) {}

  /// The current session; null while there is none.
  static KOVDrwSession* _PtrSession;

 private:
  KOVDrwSession() = default;

  KOVGeoFactory* TemporaryFactory();

  struct Binding {
    KOVBaseUnknown_WR drafting;
    KOVBaseUnknown_WR defaults;
    KOVBaseUnknown_WR legacyAnnotations;
    KOVBaseUnknown_WR legacyGeometry;
    KOVGeoFactory_var factory;
  };

  Binding binding_;
  KOVGeoFactory_var temporaryFactory_;
};
