/*
 * Puts together the JavaScript that carries calls, answers and events between a page and the host.
 * A page call takes the next number, waits in a map under it and is posted; the host's answer
 * removes the entry and settles its promise, so a second answer does nothing. Numbers start again
 * at 1 with each load, so an answer must also carry the load's random token: a late one could
 * otherwise settle the new page's call of the same number. Events travel apart, as one small
 * script each.
 */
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
  const HostPromise = Promise;
  const handlers = new Map();

  // Each call waits under its number until the host answers it by calling __FQ_HOST_ANSWER__ with
  // this load's token: the host keeps no promise of the page's, however long an answer takes.
  const load = Array.from(crypto.getRandomValues(new Uint8Array(16)), (byte) => byte.toString(16).padStart(2, "0")).join("");
  const waiting = new Map();
  let last_id = 0;

  const settle = (id, reply) => {
    const waiter = waiting.get(id);
    if (!waiter) return;
    waiting.delete(id);
    let answer;
    try {
      answer = parse(reply);
    } catch (error) {
      return waiter.reject(error);
    }
    if (answer.ok) waiter.resolve(answer.value);
    else waiter.reject(answer.value);
  };

  const call = (command, args) => {
    let message;
    try {
      message = stringify({ command: String(command), args: args === undefined ? {} : args });
    } catch (error) {
      return HostPromise.reject(error);
    }
    const id = ++last_id;
    return new HostPromise((resolve, reject) => {
      waiting.set(id, { resolve, reject });
      // The channel itself answers nothing but a refusal of a message it could not take.
      post(`${load} ${id} ${message}`).then(undefined, (error) => {
        waiting.delete(id);
        reject(error);
      });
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
  define(window, "__FQ_HOST_ANSWER__", {
    value: freeze((answered_load, id, reply) => {
      if (answered_load === load) settle(id, reply);
    }),
  });
})();
)js";

// Puts the value in place of each occurrence of the name. The search goes on behind the inserted
// text, so a value that contains the name itself, such as a label "LABEL 2", is not expanded again
// and cannot loop forever.
void replace(std::string& text, std::string_view name, const std::string& value) {
  for (auto at = text.find(name); at != std::string::npos;
       at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
}

}  // namespace

std::string host_script(std::string_view label) {
  std::string script(kScript);
  // The address prefix and the label are used as values, so they go in as JSON strings with their
  // quotes; the channel is a bare property name and must stay a valid identifier.
  replace(script, "PAGES", nlohmann::json(own_page_url("")).dump());
  replace(script, "CHANNEL", kHostChannel);
  // Filled in last, so a label that happens to contain PAGES or CHANNEL keeps its text.
  replace(script, "LABEL", nlohmann::json(label).dump());
  return script;
}

std::string event_dispatch_script(std::string_view event, const nlohmann::ordered_json& payload) {
  // JSON texts in ASCII are JavaScript expressions as they stand.
  const auto literal = [](const auto& value) {
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  };
  // The leading test drops the event quietly in a document where the dispatcher was not defined.
  // Event "saved" with {"n":1} ends in ("saved", {"n":1});
  return "window.__FQ_HOST_EVENT__ && window.__FQ_HOST_EVENT__(" + literal(nlohmann::json(event)) +
         ", " + literal(payload) + ");";
}

}  // namespace fq::platform::gtk
