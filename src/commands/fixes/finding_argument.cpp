/*
 * Turns the JSON of a finding into an ai_fix::AiFinding through state::MemberReader, using
 * read_evidence for the elements of its evidence list.
 */
#include "commands/fixes/finding_argument.hpp"

#include <cstdint>

#include "state/record_reader.hpp"

namespace fq::commands {
namespace {

ai_fix::Evidence read_evidence(const nlohmann::json& value, const std::string& where) {
  const state::MemberReader members(value, where);
  // "text" may be missing, while "file" and an unsigned 64-bit "line" are required.
  return {members.text("file"), members.integer<std::uint64_t>("line"),
          members.optional_text("text")};
}

}  // namespace

ai_fix::AiFinding read_finding(const nlohmann::json& value, const std::string& where) {
  const state::MemberReader members(value, where);
  // Braced initialisers run in the order written, so with several bad members the first one in
  // this order is reported.
  return {.rule = members.text("rule"),
          .guideline = members.text("guideline"),
          .store = members.text("store"),
          .title = members.text("title"),
          .evidence = members.list_or_empty("evidence", read_evidence),
          .fix = members.text("fix"),
          .skill = members.text("skill")};
}

}  // namespace fq::commands
