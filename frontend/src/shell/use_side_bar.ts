// What the side bar shows: the app rows in their groups, narrowed to a studio, with the groups the
// user folded; the studio and the folded groups are kept for the next start.
import { useMemo, useState } from "preact/hooks";
import type { DataValue } from "../data/data_provider";
import { useCachedHealth } from "../data/use_cached_health";
import { useShowIgnored } from "../menus/show_ignored";
import { page_text } from "../texts/page_text";
import { side_groups, type SideGroupId, type StudioFilter } from "./side_groups";
import { kept_side_rows, side_rows } from "./side_rows";
import { read_collapsed, read_studio_filter, write_collapsed, write_studio_filter } from "./side_storage";

export function useSideBar(data: DataValue) {
  const [collapsed, set_collapsed] = useState(read_collapsed);
  const [filter, set_filter] = useState<StudioFilter>(read_studio_filter);
  const [showIgnored] = useShowIgnored();

  // The side bar's rows follow the apps, their reads and their saved health only, not every change
  // of the data provider (icons, store lists, the mute), and an unchanged app keeps its row.
  const [kept_rows] = useState(kept_side_rows);
  const { healthOf } = useCachedHealth(data.apps);
  const rows = useMemo(() => side_rows(data, healthOf, kept_rows), [data.apps, data.portfolio, data.live, healthOf]);
  const groups = useMemo(
    () =>
      side_groups({
        rows,
        studios: data.studios,
        filter,
        showIgnored,
        collapsed,
        ignoredLine: { group: "draft", text: page_text("side.ignored"), tone: "neutral" },
      }),
    [rows, data.studios, filter, showIgnored, collapsed],
  );

  const toggle_group = (group: SideGroupId) => {
    const next = new Set(collapsed);
    if (!next.delete(group)) next.add(group);
    set_collapsed(next);
    write_collapsed(next);
  };
  const choose_studio = (next: StudioFilter) => {
    set_filter(next);
    write_studio_filter(next);
  };
  return { groups, filter, toggle_group, choose_studio };
}
