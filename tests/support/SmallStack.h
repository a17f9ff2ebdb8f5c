// A walk whose depth of calls follows the data overflows a small stack at a depth that a test
// builds in a moment, where the stack of the main thread would need a drawing that takes seconds.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

/// Runs `work` to its end on a thread of a stack of `bytes`, while the caller waits.
template <class Work>
void OnASmallStack(Work work, std::size_t bytes = 256 * 1024) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread{};
  const auto run = [](void* given) -> void* {
    (*static_cast<Work*>(given))();
    return nullptr;
  };
  const int created = pthread_create(&thread, &attributes, run, &work);
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}
