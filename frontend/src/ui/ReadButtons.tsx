// The buttons that start reads of everything, of the accounts' app lists and of the accounts'
// keys. Each shows while its read runs (anyone's read of the same keys counts) and can then not be
// pressed again: a second press would only join the read in progress.
import clsx from "clsx";
import { useDataValue } from "../data/data_provider";
import { useReadsBusy } from "../data/read_hooks";
import { account_check_key, account_import_key, TAG_ALL, TAG_CHECK, TAG_IMPORT } from "../data/read_key";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

interface ReadButtonProps {
  icon: IconName;
  label: string;
  title: string;
  busy: boolean;
  disabled: boolean;
  primary?: boolean;
  onClick: () => void;
}

function ReadButton({ icon, label, title, busy, disabled, primary = false, onClick }: ReadButtonProps) {
  return (
    <button type="button" class={clsx("btn", primary && "btn-primary")} title={title} disabled={disabled} aria-busy={busy} onClick={onClick}>
      <Icon name={icon} class={clsx(busy && "read-spin")} />
      {label}
    </button>
  );
}

export function RefreshAllButton() {
  const data = useDataValue();
  const busy = useReadsBusy({ tags: [TAG_ALL] });
  return (
    <ReadButton
      icon="refresh"
      label={page_text("action.refreshAll")}
      title={page_text(busy ? "read.busyShared" : "action.refreshAllHint")}
      busy={busy}
      disabled={busy || !data.apps.some((app) => !app.ignored)}
      onClick={() => void data.readAll(true)}
    />
  );
}

export function ImportAppsButton({ account, label, primary = false }: { account?: string; label?: string; primary?: boolean }) {
  const data = useDataValue();
  const busy = useReadsBusy(account === undefined ? { tags: [TAG_IMPORT] } : account_import_key(account));
  return (
    <ReadButton
      icon="download"
      label={label ?? page_text("action.importApps")}
      title={page_text("action.importAppsHint")}
      busy={busy}
      disabled={busy || data.accounts.length === 0}
      primary={primary}
      onClick={() => void data.importApps(account)}
    />
  );
}

export function KeyTestButton({ account, label }: { account?: string; label: string }) {
  const data = useDataValue();
  const busy = useReadsBusy(account === undefined ? { tags: [TAG_CHECK] } : account_check_key(account));
  const test = () => {
    const ids = account === undefined ? data.accounts.map(({ id }) => id) : [account];
    for (const id of ids) void data.checkAccount(id);
  };
  return (
    <ReadButton icon="key" label={label} title={label} busy={busy} disabled={busy || data.accounts.length === 0} onClick={test} />
  );
}
