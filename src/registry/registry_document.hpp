#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "util/file_io.hpp"
#include "util/file_memo.hpp"

namespace fq::registry {

// The app-folder registry file as one JSON value. The file is shared with the command-line tool:
// it is never locked, each side replaces it whole, and the later writer wins.
struct RegistryDocument {
  enum class Status {
    missing,     // there is no file
    unreadable,  // a file is there but cannot be read, is not JSON (a member named twice
                 // included) or not shaped as a registry: it must not be replaced
    parsed,
  };
  Status status = Status::missing;
  nlohmann::json value;  // parsed: the document
  std::string problem;   // unreadable: why, naming the file
};

// The file as read last, while its stamp shows no change since (see util::FileMemo): every list
// and every change of the program reads the registry, which holds thousands of entries.
std::shared_ptr<const RegistryDocument> load_registry_document(const std::filesystem::path& path);

// Whether the problem is news for the log: not when it was told already for this very version
// of the file (its stamp). Every sync reads the registry; its damage is worth one line, and another
// once the file changed.
bool is_new_registry_problem(const std::filesystem::path& path, const std::string& problem);

// What load_registry_document keeps, for tests that need a file counted as settled at once.
util::FileMemo<RegistryDocument>& registry_document_memo();

// Replaces the file with the document: two-space indentation, object members in ascending byte
// order, one final line feed, mode 0600. The text goes to a temporary sibling first and is
// flushed to the disk before the rename, so the tool never finds a half-written or, after a
// power cut, empty registry. A registry that is a link (kept elsewhere, say in a synced folder)
// is written through it: the file it leads to is replaced, and the link stays.
[[nodiscard]] util::ErrorText write_registry_document(const std::filesystem::path& path,
                                                      const nlohmann::json& document);

// The file a registry path leads to through links: the one writes replace.
std::filesystem::path registry_file(const std::filesystem::path& path);

}  // namespace fq::registry
