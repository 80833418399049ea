#pragma once

#include <cstddef>

namespace fq::util {

// A big answer goes through the host in hundreds of megabytes of small pieces (its parsed value,
// the page's copy, its text) that the allocator keeps once they are freed: after a walk of a
// popular app's tabs the host held half a gigabyte it no longer used.

// Free memory the allocator may keep for later; past it, it goes back to the system.
inline constexpr std::size_t kKeptFreeBytes = std::size_t{64} * 1024 * 1024;

// From now on every block of a mebibyte or more (an answer's line, its text for the page) gets
// pages of its own, which go back to the system when it is freed. Left to itself, the allocator
// raises that bound to the largest block freed so far and keeps such blocks in its heap.
void return_big_blocks_when_freed();

// Gives the allocator's free memory back to the system when it holds more than kKeptFreeBytes.
// Costs a look at the allocator's lists; meant for the end of a command, off the main thread.
void give_back_much_free_memory();

}  // namespace fq::util
