#include "util/memory_give_back.hpp"

#include <malloc.h>

namespace fq::util {

void return_big_blocks_when_freed() {
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

void give_back_much_free_memory() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator holds the memory here (it answers mallopt itself) and glibc's heap is
  // never set up: mallinfo2 would set it up on first use, which crashes when two commands end at
  // once, and there would be nothing in it to give back.
#else
  if (mallinfo2().fordblks > kKeptFreeBytes) malloc_trim(0);
#endif
}

}  // namespace fq::util
