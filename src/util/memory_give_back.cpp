#include "util/memory_give_back.hpp"

#include <malloc.h>

namespace fq::util {

void return_big_blocks_when_freed() {
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

void give_back_much_free_memory() {
  if (mallinfo2().fordblks > kKeptFreeBytes) malloc_trim(0);
}

}  // namespace fq::util
