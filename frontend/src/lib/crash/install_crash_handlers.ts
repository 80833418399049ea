import "./page_globals";
import { invoke_command } from "../../host/page_host";
import { describe_error, error_stack } from "./describe_error";
import { is_notification_probe_refusal } from "./notification_probe";

export type CrashLevel = "error" | "warn";

/** Sends one line to the host's page log; a failing send is dropped, reporting must never throw. */
export function report_crash(place: string, error: unknown, level: CrashLevel = "error"): void {
  invoke_command("log_webview", {
    level,
    message: `${place}: ${describe_error(error)}`,
    detail: error_stack(error),
  }).catch(() => undefined);
}

/** Takes error reporting over from the boot script; called before the page draws. */
export function install_crash_handlers(): void {
  globalThis.__ferroquillCrashHandlers = true;
  window.addEventListener("error", (event) => {
    report_crash("window.onerror", event.error ?? event.message);
  });
  window.addEventListener("unhandledrejection", (event) => {
    if (is_notification_probe_refusal(describe_error(event.reason))) {
      event.preventDefault();
      return;
    }
    report_crash("unhandledrejection", event.reason, "warn");
  });
}
