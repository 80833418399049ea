#pragma once

#include "cache/read_cache.hpp"
#include "util/file_io.hpp"
#include "util/secret_texts.hpp"

namespace fq::cache {

// The rule that finds keys a tool repeated, as a number stored in the database (SQLite's
// user_version) once its reads are scrubbed under it. Reads stored under an older rule may still
// hold a key in a wrapping that rule missed; the start-up answer would serve it at every start.
inline constexpr int kKeyRuleVersion = 1;

// Whether the stored reads still wait for a scrub under the current rule. A cache that cannot be
// read counts as waiting.
bool reads_wait_for_key_scrub(ReadsCache& cache);

// Cuts the secrets out of every stored read, rewriting only the reads that change (their time
// stays), then notes the current rule in the database.
[[nodiscard]] util::ErrorText scrub_keys_from_reads(ReadsCache& cache,
                                                    const util::SecretTexts& secrets);

// Drops every stored read and notes the current rule: for when not every key can be known.
[[nodiscard]] util::ErrorText drop_reads_for_key_rule(ReadsCache& cache);

}  // namespace fq::cache
