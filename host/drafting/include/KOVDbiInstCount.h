#pragma once

#include "KOVEnvironment.h"

/// Counts the living objects of a class, while the host is in a development stage.
class KOVDbiInstCount {
 public:
  /// A member of each counted object.
  class Token {
   public:
    explicit Token(KOVDbiInstCount& counter)
        : counter_(KOVDevelopmentStage() ? &counter : nullptr) {
      if (counter_ != nullptr) ++counter_->count_;
    }
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() {
      if (counter_ != nullptr) --counter_->count_;
    }

   private:
    KOVDbiInstCount* counter_;
  };

  constexpr explicit KOVDbiInstCount(const char* name) : name_(name) {}

  const char* GetName() const { return name_; }
  int GetCount() const { return count_; }

 private:
  const char* name_;
  int count_ = 0;
};
