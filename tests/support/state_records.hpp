#pragma once

#include <optional>
#include <string>

#include "state/saved_state.hpp"

namespace fq::testing {

// Saved-state records with only what the registry tests look at filled in.
inline state::Project project(std::string id, std::string path, std::string name,
                              std::string added = "2024-01-01T00:00:00Z") {
  return {std::move(id), std::move(path), std::move(name),
          std::nullopt,  std::nullopt,    std::move(added)};
}

inline state::Account account(std::string id, state::AccountKind kind, std::string profile) {
  return {std::move(id), "label", kind, "t", std::nullopt, std::move(profile), std::nullopt};
}

}  // namespace fq::testing
