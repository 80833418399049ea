// What the main page keeps alive that a walk or a language switch should have let go, counted from
// inside the page: the engine's JavaScript heap cannot be asked in WebKitGTK, so growth of the web
// process is traced to things the page holds. Injected through WebDriver after the boot, so only what
// is added from then on is counted; the count holds nothing longer than the page does (listeners by
// their target, weakly; observers weakly; intervals and object URLs by their ids).

/** The script that puts the counters into the page (once per page load). */
export const INSTALL_KEEPS_WATCH = `
  if (window.__fq_keeps) return;
  const keeps = (window.__fq_keeps = { listeners: {}, observers: {}, intervals: 0, object_urls: 0 });
  // Listeners on what lives as long as the page: the window, the document, its root and body, and
  // targets that are no node (media queries, channels, workers).
  const long_lived = (target) =>
    target === window || target === document || target === document.documentElement || target === document.body || !(target instanceof Node);
  const kind = (target) => (target === window ? "window" : target instanceof Node ? "document" : target.constructor?.name ?? "other");
  const listening = new WeakMap();
  const key = (type, options) => type + ":" + Boolean(typeof options === "boolean" ? options : options?.capture);
  const add = EventTarget.prototype.addEventListener;
  const remove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    if (listener && long_lived(this)) {
      const by_key = listening.get(this) ?? new Map();
      listening.set(this, by_key);
      const listeners = by_key.get(key(type, options)) ?? new Set();
      by_key.set(key(type, options), listeners);
      if (!listeners.has(listener)) {
        listeners.add(listener);
        const name = kind(this) + " " + type;
        keeps.listeners[name] = (keeps.listeners[name] ?? 0) + 1;
      }
    }
    return add.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    const listeners = listening.get(this)?.get(key(type, options));
    if (listeners?.delete(listener)) keeps.listeners[kind(this) + " " + type] -= 1;
    return remove.call(this, type, listener, options);
  };
  // Observers watching something and never disconnected.
  for (const name of ["ResizeObserver", "MutationObserver", "IntersectionObserver"]) {
    const Observer = window[name];
    if (!Observer) continue;
    const watching = new WeakSet();
    keeps.observers[name] = 0;
    const observe = Observer.prototype.observe;
    const disconnect = Observer.prototype.disconnect;
    Observer.prototype.observe = function (target, options) {
      if (!watching.has(this)) {
        watching.add(this);
        keeps.observers[name] += 1;
      }
      return observe.call(this, target, options);
    };
    Observer.prototype.disconnect = function () {
      if (watching.delete(this)) keeps.observers[name] -= 1;
      return disconnect.call(this);
    };
  }
  // What a pair of calls makes and frees (intervals, object URLs): the handles not freed yet.
  const count_live = (owner, make, free, key) => {
    const made = owner[make];
    const freed = owner[free];
    const live = new Set();
    owner[make] = function (...args) {
      const handle = made.apply(owner, args);
      live.add(handle);
      keeps[key] = live.size;
      return handle;
    };
    owner[free] = function (handle) {
      live.delete(handle);
      keeps[key] = live.size;
      return freed.call(owner, handle);
    };
  };
  count_live(window, "setInterval", "clearInterval", "intervals");
  count_live(URL, "createObjectURL", "revokeObjectURL", "object_urls");`;

/**
 * The script that answers the counts: elements in the document, listeners on long-lived targets
 * (only the kinds still holding any), observers never disconnected, intervals never cleared, object
 * URLs never revoked.
 */
export const TAKE_KEEPS = `
  const keeps = window.__fq_keeps;
  const listeners = Object.fromEntries(Object.entries(keeps.listeners).filter(([, count]) => count !== 0));
  return {
    elements: document.getElementsByTagName("*").length,
    listeners,
    listener_count: Object.values(listeners).reduce((sum, count) => sum + count, 0),
    observers: { ...keeps.observers },
    intervals: keeps.intervals,
    object_urls: keeps.object_urls,
  };`;
