import { useEffect, useState } from "preact/hooks";
import type { RunningDownloads } from "./download_runs";
import { running_downloads, subscribe_downloads } from "./download_store";

/** The running downloads, drawn again at every change. */
export function useRunningDownloads(): RunningDownloads {
  const [runs, set_runs] = useState(running_downloads);
  useEffect(() => {
    const follow = () => set_runs(running_downloads());
    follow();
    return subscribe_downloads(follow);
  }, []);
  return runs;
}
