// The saved "health" read of every app listed. Only the read cache is asked, once per app until
// reads end: showing health starts no store read of its own. What reads health anew says so:
// reading everything, by ending, and a retry that read health again, through `reload`.
import { useCallback, useEffect, useMemo } from "preact/hooks";
import { useReadsEnded } from "./read_hooks";
import { TAG_ALL } from "./read_key";
import { hostApi } from "../host/host_api";
import { read_succeeded } from "../host/tool_result";
import type { AppRecord } from "../lib/app_record";
import { read_health_data } from "../lib/attention";
import { SavedHealth, type CachedHealth } from "./saved_health";
import { useFollowed } from "./use_followed";

async function cached_health(target: string): Promise<CachedHealth | null> {
  try {
    const answer = await hostApi.cached("health", target, {});
    if (!answer || !read_succeeded(answer.value, "health")) return null;
    const h = read_health_data(answer.value.data);
    return h === null ? null : { h, at: answer.at };
  } catch {
    return null;
  }
}

export interface CachedHealthView {
  healthOf(app: AppRecord): CachedHealth | null;
  reload(): void;
}

/** One store for the page: the side bar and the portfolio show the same apps' health. */
const page_health = new SavedHealth(cached_health);

export function useCachedHealth(apps: readonly AppRecord[], saved: SavedHealth = page_health): CachedHealthView {
  const targets = useMemo(() => apps.map((app) => app.target), [apps]);
  const targets_key = targets.join("\n");
  const version = useFollowed(saved, () => saved.version());
  // Only what was not looked up since the last reload is asked for, whoever asked before.
  useEffect(() => saved.want(targets), [targets_key, version, saved]);

  const healthOf = useCallback((app: AppRecord) => saved.get(app.target), [version, saved]);
  const reload = useCallback(() => saved.reload(), [saved]);
  useReadsEnded({ tags: [TAG_ALL] }, reload);
  return { healthOf, reload };
}
