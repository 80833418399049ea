import { useDataValue } from "../data/data_provider";
import { useReader } from "../data/progress_hooks";
import { useReadsBusy } from "../data/read_hooks";
import { TAG_ALL } from "../data/read_key";
import { format_ago } from "../lib/format";
import { page_clock } from "../lib/page_clock";
import { is_reading } from "./reader_line";
import { SettledReadTime } from "./settled_read_time";
import { useMinute } from "./use_minute";

// One for the page: a place drawn while the reads run tells the same time as one drawn before them.
const settled_time = new SettledReadTime();

/** The time of the last finished live read, or null before any: the page's reads may be running. */
export function useSettledReadAt(): string | null {
  const data = useDataValue();
  // A read of everything is busy from its start, before its apps' reads are queued.
  const reader_busy = useReader(is_reading);
  const reading = useReadsBusy({ tags: [TAG_ALL] }) || reader_busy;
  return settled_time.shown(data.live?.at ?? null, reading, page_clock.now());
}

/** When the stores were last read: the finished read's stamp and how long ago it was. */
export interface StoresRead {
  at: string;
  /** "2 hr. ago", by the page's shared minute. */
  when: string;
}

/** The last finished live read, or null before any: the one answer every place that tells it shows. */
export function useStoresReadTime(): StoresRead | null {
  const at = useSettledReadAt();
  const now = useMinute();
  return at === null ? null : { at, when: format_ago(at, now) };
}

/** When the stores were last read ("2 hr. ago"), or null before any read of them. */
export function useStoresRead(): string | null {
  return useStoresReadTime()?.when ?? null;
}
