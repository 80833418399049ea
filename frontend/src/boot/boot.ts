// The boot script: a plain script that runs before the main bundle and turns a failed start or a
// crash of the page into a readable error panel. It reports errors to the host log until the
// bundle's own crash handlers take over.
import "../lib/crash/page_globals";
import { copy_text } from "../lib/copy_text";
import { describe_error, error_stack } from "../lib/crash/describe_error";
import { is_notification_probe_refusal } from "../lib/crash/notification_probe";
import { resolve_language } from "../texts/language_choice";
import { apply_prefs, load_prefs } from "../texts/prefs";
import {
  EMPTY_WINDOW_ENTRY,
  blank_check,
  blank_check_delay_ms,
  detail_text,
  error_entry,
  headline,
  push_entry,
  type PanelKind,
} from "./error_log";
import { host_call } from "./host_call";
import { preload_language } from "./language_preloads";
import { render_panel, type PanelActions } from "./panel";
import { NOTES, PANEL_TEXTS, reset_note } from "./panel_texts";

// The component library's name labels the render errors the bundle hands over.
const LIBRARY = "preact";
const EMPTY_WINDOW_WATCH_MS = 15_000;
const RELOAD_AFTER_RESET_MS = 1200;

const entries: string[] = [];
let shown = false;

function booted(): boolean {
  return document.documentElement.getAttribute("data-booted") === "1";
}

function root_drawn(): boolean {
  return (document.getElementById("root")?.childElementCount ?? 0) > 0;
}

function log_error(message: string, detail: string | null): void {
  void host_call("log_webview", { level: "error", message, detail });
}

function record(label: string, value: unknown, stack: string | null): void {
  const text = describe_error(value);
  push_entry(entries, error_entry(label, text, stack));
  if (!globalThis.__ferroquillCrashHandlers) log_error(`${label}: ${text}`, stack);
  setTimeout(check_blank, blank_check_delay_ms(booted()));
}

function check_blank(): void {
  const kind = blank_check({
    shown,
    has_body: document.body !== null,
    root_drawn: root_drawn(),
    booted: booted(),
    error_count: entries.length,
  });
  if (kind) show_panel(kind);
}

const actions: PanelActions = {
  copy: async (detail) => ((await copy_text(detail)) ? NOTES.copied : NOTES.copy_failed),
  reload: () => window.location.reload(),
  reset: async () => {
    const answer = await host_call("state_reset");
    if (answer === null) return null;
    setTimeout(() => window.location.reload(), RELOAD_AFTER_RESET_MS);
    return reset_note(typeof answer === "string" ? answer : JSON.stringify(answer));
  },
};

function show_panel(kind: PanelKind): void {
  if (shown) return;
  shown = true;
  const detail = detail_text({
    booted: booted(),
    now: new Date(),
    user_agent: navigator.userAgent ?? "",
    entries,
  });
  const mount = document.getElementById("root") ?? document.body;
  render_panel(mount, { ...PANEL_TEXTS[kind], headline: headline(entries), detail }, actions);
}

/** The address of a script, style sheet or image whose loading failed, or null for other errors. */
function failed_resource_address(target: EventTarget | null): string | null {
  if (!(target instanceof Element)) return null;
  const { src, href } = target as Partial<HTMLScriptElement & HTMLLinkElement>;
  if (typeof src === "string" && src !== "") return src;
  if (typeof href === "string" && href !== "") return href;
  return null;
}

window.addEventListener(
  "error",
  (event) => {
    const address = failed_resource_address(event.target);
    if (address !== null) {
      record("load", `could not load ${address}`, null);
      return;
    }
    const error: unknown = (event as ErrorEvent).error;
    record("window.onerror", error ?? (event as ErrorEvent).message, error_stack(error));
  },
  // Load failures of scripts and style sheets do not bubble; only the capture phase sees them.
  true,
);

window.addEventListener("unhandledrejection", (event) => {
  if (is_notification_probe_refusal(describe_error(event.reason))) {
    event.preventDefault();
    return;
  }
  if (booted()) return;
  record("unhandledrejection", event.reason, error_stack(event.reason));
});

globalThis.__ferroquillBlank = (message, stack) => record(LIBRARY, message, stack ?? null);

// Asked before anything else: the host answers while the bundle's modules load and run, which
// keeps the page's own thread busy for a good while, so the first frame no longer waits for it.
globalThis.__ferroquillPageStart = host_call("page_start");

// The saved theme is on the root before the first frame, so a window saved dark never paints light
// while the bundle loads; the bundle keeps the root in step with the preferences from then on.
const prefs = load_prefs();
apply_prefs(prefs, document.documentElement);
// A page in Turkish fetches its texts beside the bundle rather than once the bundle asks for them.
preload_language(resolve_language(prefs.lang, navigator.language), document);

window.addEventListener("load", () => {
  setTimeout(() => {
    if (shown || booted() || root_drawn()) return;
    // Appended as is: this entry closes the list, and the panel follows at once.
    entries.push(EMPTY_WINDOW_ENTRY);
    log_error(EMPTY_WINDOW_ENTRY, null);
    show_panel("empty_start");
  }, EMPTY_WINDOW_WATCH_MS);
});
