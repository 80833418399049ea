// What the desktop does for the page that a page cannot do itself: open a web address in the
// browser, show a file in the file manager, pick a file, send a notification, end the program.
import { hostApi } from "../host/host_api";

export function open_external(url: string) {
  return hostApi.openExternal(url);
}

/** Shows a path of an app's folder in the file manager; `open` opens the file instead. */
export function reveal_in_folder(project: string, relative = "", open = false) {
  return hostApi.reveal(project, relative, open);
}

/** Shows the program's own data folder. */
export function reveal_program_data() {
  return hostApi.revealData();
}

/** The price sheet the user picks, copied into the app's folder; null when the pick was cancelled. */
export function pick_price_sheet(project: string) {
  return hostApi.pickPriceSheet(project);
}

/** Ends the program as the tray's quit does: the page is asked about its unsaved changes first. */
export function quit_program() {
  return hostApi.quit();
}

export function send_notification(title: string, body: string, route: string | null = null) {
  return hostApi.notify(title, body, route);
}
