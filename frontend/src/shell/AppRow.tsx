import clsx from "clsx";
import { memo } from "../ui/memo";
import type { Store } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { STORES } from "../lib/ignore_rules";
import type { ContextMenuProps } from "../menus/use_context_menu";
import { page_text } from "../texts/page_text";
import { AppIcon } from "../ui/AppIcon";
import { Icon } from "../ui/Icon";
import { store_name } from "../ui/store_name";
import type { SideRow } from "./side_groups";

const DOT_LABELS: Partial<Record<string, string>> = { bad: "pf.blocker", warn: "pf.warning" };

interface AppRowProps {
  row: SideRow;
  icon: string | null;
  current: boolean;
  onOpen: (app: AppRecord) => void;
  menu: ContextMenuProps;
}

/** Some but not all of the app's stores are ignored. */
function partly_ignored(stores: readonly Store[], sides: Record<Store, string | null>): boolean {
  const present = STORES.filter((store) => sides[store] !== null);
  return stores.length > 0 && stores.length < present.length;
}

/** Drawn again only when one of its props changes: its row keeps its identity while the app's data does. */
export const AppRow = memo(function AppRow({ row: { app, line }, icon, current, onOpen, menu }: AppRowProps) {
  const dot = DOT_LABELS[line.tone];
  return (
    <li>
      <button
        type="button"
        class={clsx("side-app", current && "current")}
        aria-current={current ? "page" : undefined}
        data-key={app.key}
        title={`${app.name} · ${line.text}`}
        onClick={() => onOpen(app)}
        {...menu}
      >
        <span class="side-app-icon">
          <AppIcon name={app.name} image={icon} />
          {dot && <span class={clsx("side-dot", `tone-${line.tone}`)} role="img" aria-label={page_text(dot)} />}
        </span>
        <span class="side-app-text">
          <span class="side-app-name">{app.name}</span>
          <span class={clsx("side-app-state", `tone-${line.tone}`)}>{line.text}</span>
        </span>
        {partly_ignored(app.ignoredStores, app.sideKeys) && (
          <Icon name="eyeOff" title={page_text("ignored.sideHint", { stores: app.ignoredStores.map(store_name).join(", ") })} />
        )}
        {app.project === null && <Icon name="cloud" title={page_text("apps.storeOnlyHint")} />}
      </button>
    </li>
  );
});
