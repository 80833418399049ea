#pragma once

#include "cache/read_cache.hpp"
#include "util/file_io.hpp"

namespace fq::cache {

// The rule that keeps keys out of stored reads, as a number noted in the database (SQLite's
// user_version). Reads stored under an older rule, or before there was one, may hold a key in a
// wrapping that rule missed, among them keys of accounts removed or given new keys since, which
// no cut with today's keys would find; the start-up answer would serve them at every start.
// Rule 1 cut only the keys of the day the cache was noted, so it moves on: every cache stored
// under it is emptied once too.
inline constexpr int kKeyRuleVersion = 2;

// Drops every stored read when they were stored under an older rule, with their old bytes
// overwritten, and notes the current rule, so it happens once. A cache that cannot be read
// counts as older.
[[nodiscard]] util::ErrorText drop_reads_of_older_key_rule(ReadsCache& cache);

}  // namespace fq::cache
