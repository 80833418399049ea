// The two ways to add a store key. The host shows the file dialog and keeps the key; the forms
// only collect what goes beside it. A key that came in empties the form; a cancelled dialog
// leaves it as typed. The fields live with the caller: the welcome guide keeps them across steps.
import type { ComponentChildren } from "preact";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { ACCOUNT_LABEL_MAX, apple_key_ready, ISSUER_ID_LENGTH, KEY_ID_LENGTH, key_id_input, type AppleKeyFields } from "./key_forms";
import { AccountField } from "./AccountField";

interface KeyFormProps<F> {
  fields: F;
  onFields: (fields: F) => void;
  busy: boolean;
  /** Fields the caller adds under the label, such as the studio choice. */
  extra?: ComponentChildren;
  /** True when a key came in. */
  onAdd: (fields: F) => Promise<boolean>;
}

export interface PlayKeyFields {
  label: string;
}

export const NO_PLAY_KEY: PlayKeyFields = { label: "" };
export const NO_APPLE_KEY: AppleKeyFields = { label: "", keyId: "", issuerId: "" };

export function PlayKeyForm({ fields, onFields, busy, extra, onAdd }: KeyFormProps<PlayKeyFields>) {
  const { label } = fields;
  const set_label = (typed: string) => onFields({ label: typed });
  const submit = async (event: Event) => {
    event.preventDefault();
    if (await onAdd({ label: label.trim() })) onFields(NO_PLAY_KEY);
  };
  return (
    <form class="acc-form" onSubmit={submit}>
      <AccountField
        label={page_text("accounts.label")}
        value={label}
        onInput={set_label}
        maxLength={ACCOUNT_LABEL_MAX}
        placeholder={page_text("accounts.playPlaceholder")}
        disabled={busy}
      />
      {extra}
      <p class="acc-note">{page_text("accounts.playHow")}</p>
      <button type="submit" class="btn btn-primary" disabled={busy || label.trim() === ""}>
        <Icon name="key" />
        {page_text("accounts.choosePlay")}
      </button>
    </form>
  );
}

export function AppleKeyForm({ fields, onFields, busy, extra, onAdd }: KeyFormProps<AppleKeyFields>) {
  const change = (member: keyof AppleKeyFields) => (value: string) => onFields({ ...fields, [member]: value });
  const submit = async (event: Event) => {
    event.preventDefault();
    if (!apple_key_ready(fields)) return;
    if (await onAdd({ ...fields, label: fields.label.trim() })) onFields(NO_APPLE_KEY);
  };
  return (
    <form class="acc-form" onSubmit={submit}>
      <AccountField
        label={page_text("accounts.label")}
        value={fields.label}
        onInput={change("label")}
        maxLength={ACCOUNT_LABEL_MAX}
        placeholder={page_text("accounts.applePlaceholder")}
        disabled={busy}
      />
      {extra}
      <div class="acc-pair">
        <AccountField
          label={page_text("accounts.keyId")}
          value={fields.keyId}
          onInput={change("keyId")}
          transform={key_id_input}
          maxLength={KEY_ID_LENGTH}
          placeholder="ABC123DEFG"
          disabled={busy}
          mono
        />
        <AccountField
          label={page_text("accounts.issuerId")}
          value={fields.issuerId}
          onInput={change("issuerId")}
          maxLength={ISSUER_ID_LENGTH}
          placeholder="UUID"
          disabled={busy}
          mono
        />
      </div>
      <button type="submit" class="btn btn-primary" disabled={busy || !apple_key_ready(fields)}>
        <Icon name="key" />
        {page_text("accounts.chooseApple")}
      </button>
    </form>
  );
}
