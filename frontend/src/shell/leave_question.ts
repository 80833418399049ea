// The question put to the user before the page is left (a quit, a reload) while work is unsaved, in
// the page's language. The host asks it in its own dialog: it reads the before-unload event's
// return value as this JSON text, and asks in its own words for any other value.
import { page_text } from "../texts/page_text";

/** The question naming the apps that hold the unsaved work, each once; none named, it names none. */
export function leave_question(app_names: readonly string[]): string {
  const names = [...new Set(app_names)];
  return JSON.stringify({
    title: page_text("leave.title"),
    message: names.length > 0 ? page_text("leave.detailIn", { apps: names.join(", ") }) : page_text("leave.detail"),
    leave: page_text("leave.discard"),
    stay: page_text("leave.stay"),
  });
}
