#pragma once

namespace fq::commands {

struct AppState;

// Start-up, after the keys moved into credential profiles, once per cache under each key rule:
// the keys of every account are cut out of every stored read, which older versions may have
// stored with a key the tool repeated. When an account's key cannot be read, the reads are dropped
// instead: they are only copies of what the stores answered, and that key could not be looked for.
// Failures go to the host log; the program starts anyway.
void scrub_account_keys_from_reads(AppState& state);

}  // namespace fq::commands
