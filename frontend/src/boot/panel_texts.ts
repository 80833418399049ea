import type { PanelKind } from "./error_log";

const UNTOUCHED = "Your app folders, store keys and saved data are untouched.";
const START_ADVICE =
  "Reload, or reset the saved state if it keeps happening, and copy the details into a bug report.";

export const PANEL_TEXTS: Record<PanelKind, { title: string; lead: string }> = {
  crashed: {
    title: "ferroquill hit an error",
    lead: `The window was closed by an error. ${UNTOUCHED} Reload usually fixes it; if it keeps happening, copy the details into a bug report.`,
  },
  failed_start: {
    title: "ferroquill could not start",
    lead: `The window failed while starting. ${UNTOUCHED} ${START_ADVICE}`,
  },
  empty_start: {
    title: "ferroquill could not start",
    lead: `The window stayed empty while starting. ${UNTOUCHED} ${START_ADVICE}`,
  },
};

export const BUTTONS = {
  copy: "Copy details",
  reload: "Reload",
  reset: "Reset saved state (keeps a backup)",
  reset_tooltip:
    "Starts with an empty list. The saved state is kept as a backup file, store keys stay in the keychain, app folders are not touched.",
};

export const NOTES = {
  copied: "Details copied.",
  copy_failed: "Could not copy: select the details and copy them by hand.",
  logs: "Also written to logs/webview.log in the app data folder (home folder shown as ~, no keys).",
};

/** The note after a reset; `backup` is the host's answer naming the backup file. */
export function reset_note(backup: string): string {
  return `Saved state reset. Backup: ${backup === "" ? "-" : backup}. Reloading…`;
}
