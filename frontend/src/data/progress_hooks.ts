// The page's fast-changing state, followed apart from the data provider's value: the reading's
// progress changes several times a second while reads run, and the toasts follow their jobs'
// progress. Through the provider's value every screen that shows the data would be drawn again
// with each step; through these hooks only the parts that show the progress are.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { FollowedValue } from "../lib/followed_value";
import { same_data } from "../lib/same_data";
import type { SchedulerStats } from "./read_scheduler";
import type { Toast, ToastStore } from "./toasts";
import { useFollowed } from "./use_followed";

export interface ProgressFeeds {
  reader: FollowedValue<SchedulerStats>;
  toasts: ToastStore;
}

export const ProgressContext = createContext<ProgressFeeds | null>(null);

function useFeeds(): ProgressFeeds {
  const feeds = useContext(ProgressContext);
  if (feeds === null) throw new Error("progress hooks outside DataProvider");
  return feeds;
}

/**
 * The part of the reading's state that `select` picks: a small value, compared by what it holds, so
 * an unchanged one draws nothing although the reading's state is made anew at each step.
 */
export function useReader<S>(select: (reader: SchedulerStats) => S): S {
  const { reader } = useFeeds();
  return useFollowed(reader, () => select(reader.current()), same_data);
}

export function useToasts(): readonly Toast[] {
  const { toasts } = useFeeds();
  return useFollowed(toasts, () => toasts.list());
}
