import { useDataValue } from "../data/data_provider";
import { format_ago } from "../lib/format";
import { useMinute } from "./use_minute";

/**
 * When the stores were last read ("2 hr. ago"), or null before any read of them: the one answer
 * every place that tells it shows, from the last live read and the page's shared minute.
 */
export function useStoresRead(): string | null {
  const data = useDataValue();
  const now = useMinute();
  const at = data.live?.at ?? null;
  return at === null ? null : format_ago(at, now);
}
