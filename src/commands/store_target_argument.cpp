/*
 * Turns the store target reader's error result into a CommandError, so command code can use the
 * target directly.
 */
#include "commands/store_target_argument.hpp"

#include "commands/command_error.hpp"

namespace fq::commands {

StoreTarget parse_store_target(std::string_view text) {
  auto target = registry::read_store_target(text);
  if (!target.ok()) throw command_error(target.error());
  return std::move(target.value());
}

}  // namespace fq::commands
