// Where unsaved work waits on the page: which app holds it and which tab shows it, so that the
// question before leaving can name the apps and a user who stays can be taken back to the work.
import type { TabId } from "../lib/app_tabs";
import type { UnsavedEdits } from "./unsaved_edits";
import type { UnsavedReplies } from "./unsaved_replies";

export interface UnsavedPlace {
  /** The app folder's id, or a store-only app's target: the key of its app. */
  owner: string;
  tab: TabId;
}

/** Every app's unsaved edits per editor tab (named after its edit area), then its typed replies. */
export function unsaved_places(edits: UnsavedEdits, replies: UnsavedReplies): UnsavedPlace[] {
  const edited = edits
    .dirtyProjects()
    .flatMap((owner) => [...new Set(edits.list(owner).map((edit) => edit.area))].map((tab): UnsavedPlace => ({ owner, tab })));
  const replied = replies.owners().map((owner): UnsavedPlace => ({ owner, tab: "reviews" }));
  return [...edited, ...replied];
}

export function anything_unsaved(edits: UnsavedEdits, replies: UnsavedReplies): boolean {
  return edits.dirtyProjects().length > 0 || replies.any();
}
