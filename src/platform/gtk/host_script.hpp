#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fq::platform::gtk {

// The name of the script message handler that carries page calls.
inline constexpr const char* kHostChannel = "fqhost";

// The page-side interface injected into our pages' top frame before any page script: the frozen
// `window.__FQ_HOST__` (label, invoke, listen, startDragging). A call goes to the host as
// "<load> <id> " and the JSON text {"command", "args"}; its answer comes back later through
// `kAnswerCallBody`, as the JSON text {"ok", "value"}, and the promise settles with that value
// unchanged.
std::string host_script(std::string_view label);

// The body of the function the host calls with a call's answer, its arguments named `load`,
// `id` and `answer`. Arguments are the body's own local names: no page script can change what
// they hold.
inline constexpr const char* kAnswerCallBody = "window.__FQ_HOST_ANSWER__(load, id, answer);";

// Marks the page's root for the style sheet when the view draws without compositing. WebKit runs
// document-start scripts once the root element is there.
inline constexpr const char* kWithoutCompositingScript =
    "document.documentElement.setAttribute(\"data-compositing\", \"never\");";

// The call that hands one event to the page's handlers.
std::string event_dispatch_script(std::string_view event, const nlohmann::ordered_json& payload);

}  // namespace fq::platform::gtk
