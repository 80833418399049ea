// Renaming an account, moving it to a studio and, for a Play key kept in a profile, its Play
// developer id. The id is sent only when it changed: each call rewrites the credential profile.
import { useState } from "preact/hooks";
import { set_play_developer, update_account } from "../../data/account_edits";
import type { Account, Studio } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { ACCOUNT_LABEL_MAX, developer_id_change, developer_id_valid } from "./key_forms";
import { StudioSelect } from "./StudioSelect";
import { AccountField } from "./AccountField";
import type { OneAction } from "./use_one_action";

interface AccountEditFormProps {
  account: Account;
  studios: readonly Studio[];
  action: OneAction;
  onClose: () => void;
}

export function AccountEditForm({ account, studios, action, onClose }: AccountEditFormProps) {
  const [label, set_label] = useState(account.label);
  const [studio, set_studio] = useState(account.studio);
  const [developer, set_developer] = useState(account.developerId ?? "");
  const has_developer = account.kind === "play" && account.profile !== null;
  const valid = !has_developer || developer_id_valid(developer);
  const busy = action.running !== null;

  const save = async (event: Event) => {
    event.preventDefault();
    const known_studio = studios.some(({ id }) => id === studio) ? studio : null;
    const done = await action.run(`edit:${account.id}`, async () => {
      await update_account(account.id, label.trim(), known_studio);
      const change = has_developer ? developer_id_change(account.developerId, developer) : undefined;
      if (change !== undefined) await set_play_developer(account.id, change);
      return true;
    });
    if (done) onClose();
  };

  return (
    <form class="acc-form acc-edit" onSubmit={save}>
      <AccountField label={page_text("accounts.label")} value={label} onInput={set_label} maxLength={ACCOUNT_LABEL_MAX} disabled={busy} />
      <StudioSelect studios={studios} value={studio} onChange={set_studio} disabled={busy} />
      {has_developer && (
        <AccountField
          label={page_text("acct.devIdLabel")}
          value={developer}
          onInput={set_developer}
          maxLength={40}
          placeholder="5550000000000000001"
          inputMode="numeric"
          invalid={!valid}
          hint={page_text("acct.devIdHint")}
          disabled={busy}
          mono
        />
      )}
      <div class="acc-buttons">
        <button type="submit" class="btn btn-primary" disabled={busy || label.trim() === "" || !valid}>
          {page_text("common.save")}
        </button>
        <button type="button" class="btn" onClick={onClose}>
          {page_text("common.cancel")}
        </button>
      </div>
    </form>
  );
}
