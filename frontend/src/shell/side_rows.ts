// Each app with the line the side bar shows for it.
import type { DataValue } from "../data/data_provider";
import { attention_items } from "../lib/attention";
import { app_status_line } from "../lib/status_line";
import type { SideRow } from "./side_groups";

export function side_rows(data: Pick<DataValue, "apps" | "statusFor" | "liveFor">): SideRow[] {
  return data.apps.map((app) => {
    const status = data.statusFor(app);
    const live = data.liveFor(app);
    const line = app_status_line({
      folderMissing: app.project?.missing === true,
      releases: (live ?? status)?.release?.all ?? [],
      attention: attention_items(app.key, app.name, status, live, null),
      read: live !== undefined,
      storeOnly: app.project === null,
    });
    return { app, line };
  });
}
