#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fq::platform::gtk {

// The name of the script message handler that carries page calls.
inline constexpr const char* kHostChannel = "fqhost";

// The page-side interface injected into our pages' top frame before any page script: the frozen
// `window.__FQ_HOST__` (label, invoke, listen, startDragging). A call goes to the host as the
// JSON text {"command", "args"}; the reply is the JSON text {"ok", "value"}, and the promise
// settles with that value unchanged.
std::string host_script(std::string_view label);

// The call that hands one event to the page's handlers.
std::string event_dispatch_script(std::string_view event, const nlohmann::ordered_json& payload);

}  // namespace fq::platform::gtk
