// Errors that are meant for the user.
#pragma once

#include <functional>

#include "KOVError.h"

/// Stands in a `try` block that deals with host errors itself, so that they are raised to it.
class KOVXHContext {
 public:
  KOVXHContext();
  KOVXHContext(const KOVXHContext&) = delete;
  KOVXHContext& operator=(const KOVXHContext&) = delete;
  ~KOVXHContext();
};

class KOVDrwError : public KOVError {
  KOV_CLASS(KOVDrwError, KOVError, Component);

 public:
  enum class Behaviour { Throw = 0, ShowIfPossible = 1 };

  /// Whoever has a user to tell holds one of these; the latest one is used.
  class [[nodiscard]] Display {
   public:
    explicit Display(std::function<void(const KOVDrwError&)> show);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

   private:
    friend class KOVDrwError;
    std::function<void(const KOVDrwError&)> show_;
    const Display* outer_;
  };

  KOVDrwError(std::string_view messageKey, std::string_view catalog, Behaviour behaviour)
      : KOVError(messageKey, catalog), behaviour_(behaviour) {}

  /// Shows the error when there is a display and no KOVXHContext is open; otherwise raises it.
  void ThrowOrShow(const KOVHere& where = KOVHere::current());
  [[noreturn]] void raise() const override { throw *this; }

 private:
  Behaviour behaviour_;
};
