// The page's unsaved edits and typed replies for views: a component re-renders whenever an edit is
// made, undone or saved, and whenever a reply starts or stops waiting to be saved.
import { useEffect } from "preact/hooks";
import { unsaved_edits, type UnsavedEdits } from "./unsaved_edits";
import { unsaved_replies, type UnsavedReplies } from "./unsaved_replies";
import { useFollowed, type Followed } from "./use_followed";

function useStore<Store extends Followed & { snapshot(): number }>(store: Store): Store {
  useFollowed(store, () => store.snapshot());
  return store;
}

export function useUnsavedEdits(): UnsavedEdits {
  return useStore(unsaved_edits);
}

export function useUnsavedReplies(): UnsavedReplies {
  return useStore(unsaved_replies);
}

/** Asks the browser's own "leave this page?" question while any app has unsaved edits or replies. */
export function useLeaveGuard(): void {
  useEffect(() => {
    const guard = (event: BeforeUnloadEvent) => {
      if (unsaved_edits.dirtyProjects().length === 0 && !unsaved_replies.any()) return;
      event.preventDefault();
      // Older engines ask only when a return value is set.
      event.returnValue = "";
    };
    window.addEventListener("beforeunload", guard);
    return () => window.removeEventListener("beforeunload", guard);
  }, []);
}
