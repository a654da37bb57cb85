#pragma once

// Counts every heap allocation of the program that includes this header (once:
// it replaces the global operator new and delete), so that a call's peak heap
// use can be read directly rather than guessed from the resident size.

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace torvane::bench {

class HeapGauge {
 public:
  static HeapGauge& instance() {
    static HeapGauge gauge;
    return gauge;
  }
  void allocated(std::size_t bytes) {
    const std::size_t now = current_.fetch_add(bytes) + bytes;
    std::size_t peak = peak_.load();
    while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
    }
  }
  void freed(std::size_t bytes) { current_.fetch_sub(bytes); }

  // The most that `call` holds on the heap at one time, above what was held
  // before it.
  template <typename Call>
  std::size_t peakOf(Call&& call) {
    const std::size_t base = current_.load();
    peak_.store(base);
    call();
    return peak_.load() - base;
  }

 private:
  std::atomic<std::size_t> current_{0};
  std::atomic<std::size_t> peak_{0};
};

}  // namespace torvane::bench

// glibc tells the size of each block, so delete knows what it gives back.
void* operator new(std::size_t bytes) {
  void* block = std::malloc(bytes);
  if (block == nullptr) throw std::bad_alloc();
  torvane::bench::HeapGauge::instance().allocated(malloc_usable_size(block));
  return block;
}
// GCC does not see that this is the replacement that pairs with the new above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  torvane::bench::HeapGauge::instance().freed(malloc_usable_size(block));
  std::free(block);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}
