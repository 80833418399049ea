// One store account: its key state, what it reached, its actions and its last check's findings.
import { useState } from "preact/hooks";
import { remove_account } from "../../data/account_edits";
import { useDataValue, type DataValue } from "../../data/data_provider";
import { useReadsBusy } from "../../data/read_hooks";
import { account_check_key, account_import_key } from "../../data/read_key";
import type { Account, Studio } from "../../host/host_records";
import { account_ignore_key } from "../../lib/ignore_rules";
import { set_ignored } from "../../lib/override_edits";
import { copy_with_toast } from "../../menus/app_actions";
import { SEPARATOR, type MenuList } from "../../menus/menu_entry";
import { tooltip_while_closed, useContextMenu, useMenuButton } from "../../menus/use_context_menu";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { ImportAppsButton, KeyTestButton } from "../../ui/ReadButtons";
import { StoreMark } from "../../ui/StoreMark";
import { AccountChecks } from "./AccountChecks";
import { AccountEditForm } from "./AccountEditForm";
import { account_facts } from "./account_facts";
import { key_state } from "./key_state";
import type { OneAction } from "./use_one_action";

interface AccountRowProps {
  account: Account;
  studios: readonly Studio[];
  /** The card's action: removing and editing wait for each other. */
  action: OneAction;
}

interface MenuState {
  checking: boolean;
  importing: boolean;
  ignored: boolean;
  principal: string | undefined;
}

function account_menu(data: DataValue, account: Account, action: OneAction, state: MenuState, edit: () => void): MenuList {
  const busy = page_text("cm.busy");
  const ignore_key = account_ignore_key(account.id);
  return [
    { label: page_text("acct.test"), icon: "key", disabled: state.checking && busy, onSelect: () => void data.checkAccount(account.id) },
    { label: page_text("acct.import"), icon: "download", disabled: state.importing && busy, onSelect: () => void data.importApps(account.id) },
    { label: page_text("acct.edit"), icon: "edit", onSelect: edit },
    SEPARATOR,
    {
      label: page_text("cm.copy"),
      icon: "copy",
      submenu: [
        { label: page_text("cm.copyName"), onSelect: () => void copy_with_toast(data, account.label) },
        state.principal !== undefined && { label: page_text("cm.copyPrincipal"), onSelect: () => void copy_with_toast(data, state.principal ?? "") },
        account.profile !== null && { label: page_text("cm.copyProfile"), onSelect: () => void copy_with_toast(data, account.profile ?? "") },
      ],
    },
    SEPARATOR,
    {
      label: page_text(state.ignored ? "acct.unignore" : "acct.ignore"),
      ...(state.ignored ? {} : { note: page_text("acct.ignoreHint") }),
      icon: state.ignored ? "eye" : "eyeOff",
      onSelect: () => void data.updateOverrides((overrides) => set_ignored(overrides, [ignore_key], !state.ignored)),
    },
    {
      label: page_text("accounts.remove"),
      icon: "trash",
      danger: true,
      disabled: action.running !== null && busy,
      onSelect: () => void action.run(`remove:${account.id}`, () => remove_account(account.id)),
    },
  ];
}

export function AccountRow({ account, studios, action }: AccountRowProps) {
  const data = useDataValue();
  const [editing, set_editing] = useState(false);
  const checking = useReadsBusy(account_check_key(account.id));
  const importing = useReadsBusy(account_import_key(account.id));
  const attach_menu = useContextMenu();
  const attach_button = useMenuButton();
  const health = data.accountHealth[account.id];
  const badge = key_state(health);
  const ignored = data.overrides.ignored.includes(account_ignore_key(account.id));
  const principal = health && "check" in health ? health.check.principal || undefined : undefined;
  const facts = account_facts({ account, imported: data.storeApps[account.id], projects: data.projects, health, now: Date.now() });
  const menu = () => account_menu(data, account, action, { checking, importing, ignored, principal }, () => set_editing(true));
  const more_button = attach_button(menu, "button");

  return (
    <li class="acc-row" data-account={account.id} {...attach_menu(menu, "menu")}>
      <div class="acc-row-main">
        <div class="acc-row-lines">
          <div class="acc-row-one">
            <StoreMark store={account.kind === "play" ? "android" : "ios"} />
            <strong class="acc-row-label">{account.label}</strong>
            {badge && <Chip tone={badge.tone} text={page_text(badge.text)} {...(badge.title ? { title: badge.title } : {})} />}
            {ignored && <Chip tone="outline" icon="eyeOff" text={page_text("acct.ignored")} />}
          </div>
          <div class="acc-row-two muted">
            {facts.map((fact, n) => (
              <span key={n} title={fact.title}>
                {n > 0 && " · "}
                {fact.text}
              </span>
            ))}
          </div>
        </div>
        <div class="acc-row-actions">
          <KeyTestButton account={account.id} label={page_text("acct.test")} />
          <ImportAppsButton account={account.id} label={page_text("acct.import")} />
          <button
            type="button"
            class="btn btn-ghost btn-icon"
            aria-label={page_text("acct.editAria", { label: account.label })}
            title={page_text("acct.edit")}
            aria-expanded={editing}
            onClick={() => set_editing(!editing)}
          >
            <Icon name="edit" />
          </button>
          <button
            type="button"
            class="btn btn-ghost btn-icon"
            aria-label={page_text("cm.more")}
            title={tooltip_while_closed(more_button, page_text("cm.more"))}
            {...more_button}
          >
            <Icon name="more" />
          </button>
        </div>
      </div>
      {editing && <AccountEditForm account={account} studios={studios} action={action} onClose={() => set_editing(false)} />}
      <AccountChecks health={health} />
    </li>
  );
}
