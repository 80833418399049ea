// The page's unsaved edits for views: a component re-renders whenever an edit is made, undone or saved.
import { useEffect, useState } from "preact/hooks";
import { unsaved_edits, type UnsavedEdits } from "./unsaved_edits";

export function useUnsavedEdits(): UnsavedEdits {
  const [, set_version] = useState(unsaved_edits.snapshot());
  useEffect(() => {
    const follow = () => set_version(unsaved_edits.snapshot());
    const stop = unsaved_edits.subscribe(follow);
    // An edit made between the render and this subscription would otherwise go unseen.
    follow();
    return stop;
  }, []);
  return unsaved_edits;
}

/** Asks the browser's own "leave this page?" question while any app folder has unsaved edits. */
export function useLeaveGuard(): void {
  useEffect(() => {
    const guard = (event: BeforeUnloadEvent) => {
      if (unsaved_edits.dirtyProjects().length === 0) return;
      event.preventDefault();
      // Older engines ask only when a return value is set.
      event.returnValue = "";
    };
    window.addEventListener("beforeunload", guard);
    return () => window.removeEventListener("beforeunload", guard);
  }, []);
}
