#pragma once

// Counts the heap allocations of the program's main thread, where the
// game's frames run (a loopback server's or a background writer's threads
// are not the frame's): include it in one file of a benchmark program,
// which then replaces the global operator new.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <thread>

namespace bench {

inline std::atomic<std::size_t> g_allocations{0};
// Set while the program starts, on its main thread.
inline const std::thread::id g_counted_thread = std::this_thread::get_id();

// Allocations so far.
inline std::size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace bench

void* operator new(std::size_t size) {
  if (std::this_thread::get_id() == bench::g_counted_thread)
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
