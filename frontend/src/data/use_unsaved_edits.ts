// The page's unsaved edits and typed replies for views: a component re-renders whenever an edit is
// made, undone or saved, and whenever a reply starts or stops waiting to be saved.
import { useEffect, useRef } from "preact/hooks";
import { unsaved_edits, type UnsavedEdits } from "./unsaved_edits";
import { anything_unsaved } from "./unsaved_places";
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

export interface LeaveGuard {
  /** The question to ask, handed to the host as the before-unload event's return value. */
  question: () => string;
  /** Runs once the user chose to stay on the page. */
  onStay: () => void;
}

/**
 * Has the page asked before it is left (a quit, a reload) while any app has unsaved edits or
 * typed replies. The latest guard given answers.
 */
export function useLeaveGuard(guard: LeaveGuard): void {
  const latest = useRef(guard);
  latest.current = guard;
  useEffect(() => {
    const ask = (event: BeforeUnloadEvent) => {
      if (!anything_unsaved(unsaved_edits, unsaved_replies)) return;
      event.preventDefault();
      // Older engines ask only when a return value is set.
      event.returnValue = latest.current.question();
      // A page that was left runs no more timers: this one runs only for a user who stayed.
      setTimeout(() => latest.current.onStay(), 0);
    };
    window.addEventListener("beforeunload", ask);
    return () => window.removeEventListener("beforeunload", ask);
  }, []);
}
