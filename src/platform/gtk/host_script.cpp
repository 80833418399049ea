#include "platform/gtk/host_script.hpp"

#include "platform/own_pages.hpp"

namespace fq::platform::gtk {
namespace {

// Runs at document start in the page's own world. It keeps its own copies of what it uses, so
// page scripts that replace globals later cannot change how calls travel.
constexpr std::string_view kScript = R"js((() => {
  "use strict";
  if (window.top !== window || !location.href.startsWith(PAGES)) return;
  const channel = window.webkit.messageHandlers.CHANNEL;
  const post = channel.postMessage.bind(channel);
  const { parse, stringify } = JSON;
  const freeze = Object.freeze;
  const define = Object.defineProperty;
  const handlers = new Map();

  const call = (command, args) => {
    let message;
    try {
      message = stringify({ command: String(command), args: args === undefined ? {} : args });
    } catch (error) {
      return Promise.reject(error);
    }
    return post(message).then((reply) => {
      const answer = parse(reply);
      if (answer.ok) return answer.value;
      throw answer.value;
    });
  };

  const listen = (event, handler) => {
    if (typeof handler !== "function") return Promise.reject(new TypeError("listen: handler is not a function"));
    event = String(event);
    // Registered before the host knows, so no event sent once the subscription holds is missed.
    const token = {};
    let set = handlers.get(event);
    if (!set) handlers.set(event, (set = new Map()));
    set.set(token, handler);
    return call("plugin:event|listen", { event }).then(
      (id) => () => call("plugin:event|unlisten", { event, id }).then(() => void set.delete(token)),
      (error) => {
        set.delete(token);
        throw error;
      },
    );
  };

  const dispatch = (event, payload) => {
    for (const handler of [...(handlers.get(event)?.values() ?? [])]) {
      try {
        handler(payload);
      } catch (error) {
        // A failing handler is the page's error to report; the others still run.
        setTimeout(() => {
          throw error;
        });
      }
    }
  };

  const host = freeze({
    label: LABEL,
    invoke: (name, args) => call(name, args),
    listen,
    startDragging: () => call("plugin:window|start_dragging", {}).then(() => undefined),
  });
  define(window, "__FQ_HOST__", { value: host });
  define(window, "__FQ_HOST_EVENT__", { value: freeze(dispatch) });
})();
)js";

void replace(std::string& text, std::string_view name, const std::string& value) {
  for (auto at = text.find(name); at != std::string::npos;
       at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
}

}  // namespace

std::string host_script(std::string_view label) {
  std::string script(kScript);
  replace(script, "PAGES", nlohmann::json(own_page_url("")).dump());
  replace(script, "CHANNEL", kHostChannel);
  replace(script, "LABEL", nlohmann::json(label).dump());
  return script;
}

std::string event_dispatch_script(std::string_view event, const nlohmann::ordered_json& payload) {
  // JSON texts in ASCII are JavaScript expressions as they stand.
  const auto literal = [](const auto& value) {
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  };
  return "window.__FQ_HOST_EVENT__ && window.__FQ_HOST_EVENT__(" + literal(nlohmann::json(event)) +
         ", " + literal(payload) + ");";
}

}  // namespace fq::platform::gtk
