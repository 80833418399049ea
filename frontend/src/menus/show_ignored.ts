// The page-wide choice whether ignored apps are shown. Every component that shows it follows the
// window event, so flipping it in one place changes all of them without a reload.
import { useEffect, useState } from "preact/hooks";

const STORAGE_KEY = "ferroquill.showIgnored";
const SHOW_IGNORED_EVENT = "ferroquill:show-ignored";

/** Off when storage cannot be read. */
export function read_show_ignored(): boolean {
  try {
    return localStorage.getItem(STORAGE_KEY) === "1";
  } catch {
    return false;
  }
}

function write_show_ignored(on: boolean): void {
  try {
    localStorage.setItem(STORAGE_KEY, on ? "1" : "0");
  } catch {
    // a refused write leaves the flag as it was; the event still lets every reader settle on that
  }
  window.dispatchEvent(new Event(SHOW_IGNORED_EVENT));
}

export function useShowIgnored(): [boolean, (on: boolean) => void] {
  const [flag, set_flag] = useState(read_show_ignored);
  useEffect(() => {
    const follow = () => set_flag(read_show_ignored());
    window.addEventListener(SHOW_IGNORED_EVENT, follow);
    return () => window.removeEventListener(SHOW_IGNORED_EVENT, follow);
  }, []);
  return [flag, write_show_ignored];
}
