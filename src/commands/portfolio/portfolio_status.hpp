#pragma once

#include "commands/command_table.hpp"

namespace fq::commands {

// `portfolio_status`: the status of every listed app folder (and, for a live read, the named
// store-only apps), from the tool.
CommandWork portfolio_status(const Args& args);

// The last live read of the portfolio as the read cache keeps it ({"value", "at"}), or null.
// Throws CommandError when the cache cannot be read.
nlohmann::ordered_json saved_live_portfolio(AppState& state);

}  // namespace fq::commands
