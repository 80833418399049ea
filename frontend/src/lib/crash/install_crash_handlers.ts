import "./page_globals";
import { describe_error } from "./describe_error";
import { report_crash } from "./crash_report";
import { is_notification_probe_refusal } from "./notification_probe";

export { report_crash, type CrashLevel } from "./crash_report";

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
    report_crash("unhandledrejection", event.reason, null, "warn");
  });
}
