import type { NamespaceTexts } from "../namespace_texts";

export default {
  titleApp: "ferroquill hit an error",
  titleScreen: "This screen hit an error",
  leadApp:
    "The window could not be shown. Your app folders, store keys and saved data are untouched. Reload usually fixes it; if it keeps happening, copy the details into a bug report.",
  leadScreen: "The rest of the app still works. Try again, reload the window, or copy the details into a bug report.",
  details: "Details",
  copy: "Copy details",
  copied: "Details copied.",
  copyFailed: "Could not copy: select the details and copy them by hand.",
  retry: "Try again",
  reload: "Reload",
  reset: "Reset saved state (keeps a backup)",
  resetHint:
    "Starts again from the machine's accounts and app folders. The saved state is kept as a backup file, store keys stay in ~/.ferroquill, app folders are not touched.",
  resetDone: "Saved state reset. Backup: {path}. Reloading…",
  logNote: "Also written to logs/webview.log in the app data folder (home folder shown as ~, no keys).",
} satisfies NamespaceTexts;
