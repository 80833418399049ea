// One ignored store account: which store, how many apps it holds, and the way back.
import { useDataValue } from "../../data/data_provider";
import type { Account } from "../../host/host_records";
import { store_app_list } from "../../lib/store_apps";
import { StoreMark } from "../../ui/StoreMark";
import { useContextMenu } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { restore_account } from "./restore_edits";

export function IgnoredAccountRow({ account }: { account: Account }) {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const restore = () => void data.updateOverrides((overrides) => restore_account(overrides, account.id));
  // The saved list is the tool's answer as it was stored: read by shape, whatever an older tool wrote.
  const count = store_app_list(data.storeApps[account.id]?.value, account.kind).length;
  const menu = attach(
    () => [
      { label: page_text("ignored.restore"), icon: "eye", onSelect: restore },
      { label: page_text("cm.openAccounts"), icon: "key", onSelect: () => nav.go({ screen: "accounts" }) },
    ],
    `account:${account.id}`,
  );
  return (
    <li class="ig-row" {...menu}>
      <StoreMark store={account.kind === "apple" ? "ios" : "android"} class="ig-account-mark" />
      <div class="ig-names">
        <strong class="ig-name">{account.label}</strong>
        <div class="ig-line muted small">
          {page_text(account.kind === "apple" ? "acct.kindApple" : "acct.kindPlay")}
          {" · "}
          {page_text("ignored.accountApps", { count })}
        </div>
      </div>
      <div class="ig-actions">
        <button type="button" class="btn" onClick={restore}>
          <Icon name="eye" />
          {page_text("ignored.restore")}
        </button>
      </div>
    </li>
  );
}
