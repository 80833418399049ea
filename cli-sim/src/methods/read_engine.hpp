#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rpc/tool.hpp"
#include "store/app_view.hpp"

namespace fq::clisim {

// A stored answer of the sample store: the app's "reads" entry of a method, picked by argument
// where the entry has "byArg".
struct StoredAnswer {
  nlohmann::json data = nlohmann::json::object();
  std::vector<std::string> lines;  // "[tag] text", time stamps added when said
  int exit_code = 0;
};

// An entry of the sample store for a call with these arguments: the entry itself, or where it is
// {"byArg": [argument names], "values": {value: entry}, "default": entry}, the value's entry of
// the first named argument that has one, else the default.
nlohmann::json entry_for_args(const nlohmann::json& entry, const nlohmann::json& args);

// The app's stored answer to `method` with these arguments: its "reads" entry {"data", "lines",
// "exitCode"} picked by `entry_for_args`. An app without an entry answers an empty object.
StoredAnswer stored_answer(const nlohmann::json& app, const std::string& method,
                           const nlohmann::json& args);

// Says the answer's lines ("[tag] text"); without lines, one line naming the method and app.
void say_lines(Call& call, const AppView& view, const std::vector<std::string>& lines);

// For answers with one part per store: the part of a side the app does not have is dropped, the
// part of a side the caller cannot read becomes {"error": why}. Arrays of per-store entries lose
// the entries of such sides; a "stores" list reports them as not read.
void mask_store_parts(nlohmann::json& data, const AppView& view);

// Adds the App Store request budget ("quota") to network runs that reached App Store Connect.
void add_apple_quota(Call& call, const AppView& view);

// Every read the sample store answers from its data: the app's stored answer, masked by what
// the caller can see.
nlohmann::json stored_read(Call& call);

// A stored read whose answer the desktop takes from the result's top level: the data's members
// also stand beside the result's own ("report"), never in place of them.
nlohmann::json stored_read_beside(Call& call);

}  // namespace fq::clisim
