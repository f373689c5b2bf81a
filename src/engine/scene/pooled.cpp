/*
 * Serves small allocations from one free list per 64-byte size class; a block that enters a list
 * is reused and not given back to the global heap.
 */
#include "engine/scene/pooled.h"

#include <array>
#include <new>

namespace lw {
namespace {

constexpr std::size_t kSizeStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestPooled = 0;  // Recycling would hide a use after free.
#else
constexpr std::size_t kLargestPooled = 2048;
#endif

struct FreeBlock {
  FreeBlock* next;
};

// Rounds up: 64 bytes fall in class 1 and 65 in class 2.
std::size_t SizeClass(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

FreeBlock*& FreeList(std::size_t size) {
  static std::array<FreeBlock*, kLargestPooled / kSizeStep + 1> lists{};
  return lists[SizeClass(size)];
}

}  // namespace

void* Pooled::operator new(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  FreeBlock*& list = FreeList(size);
  // Takes the full size of the class, because any later request of that class may get this block.
  if (!list) return ::operator new(SizeClass(size) * kSizeStep);
  FreeBlock* block = list;
  list = block->next;
  return block;
}

void Pooled::operator delete(void* memory, std::size_t size) {
  if (size > kLargestPooled) return ::operator delete(memory);
  FreeBlock*& list = FreeList(size);
  list = new (memory) FreeBlock{list};
}

}  // namespace lw
