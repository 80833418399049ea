// The screen's three add panels: a studio, a Google Play key, an App Store Connect key.
import { useState } from "preact/hooks";
import { add_apple_account, add_play_account, save_studio } from "../../data/account_edits";
import { useDataValue } from "../../data/data_provider";
import type { Account, Studio } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Card } from "../../ui/Card";
import { Icon } from "../../ui/Icon";
import { ColourChoice } from "./ColourChoice";
import { DEFAULT_STUDIO_COLOR, STUDIO_NAME_MAX } from "./key_forms";
import { AppleKeyForm, NO_APPLE_KEY, NO_PLAY_KEY, PlayKeyForm } from "./KeyForms";
import { StudioSelect } from "./StudioSelect";
import { AccountField } from "./AccountField";
import type { OneAction } from "./use_one_action";

function NewStudioPanel({ action }: { action: OneAction }) {
  const data = useDataValue();
  const [name, set_name] = useState("");
  const [color, set_color] = useState(DEFAULT_STUDIO_COLOR);
  const busy = action.running !== null;
  const submit = async (event: Event) => {
    event.preventDefault();
    const trimmed = name.trim();
    const saved = await action.run("studio", () => save_studio(null, trimmed, color));
    if (saved === undefined) return;
    set_name("");
    data.toast({ kind: "ok", title: page_text("studio.added", { name: trimmed }) });
  };
  return (
    <Card title={page_text("studio.new")} icon="building" sub={page_text("studio.newSub")}>
      <form class="acc-form" onSubmit={submit}>
        <AccountField
          label={page_text("studio.name")}
          value={name}
          onInput={set_name}
          maxLength={STUDIO_NAME_MAX}
          placeholder={page_text("studio.namePlaceholder")}
          disabled={busy}
        />
        <ColourChoice value={color} onChange={set_color} disabled={busy} />
        <button type="submit" class="btn btn-primary" disabled={busy || name.trim() === ""}>
          <Icon name="plus" />
          {page_text("studio.add")}
        </button>
      </form>
    </Card>
  );
}

/** Runs one key's addition; true when a key came in (the file dialog was not cancelled). */
function useAddKey(action: OneAction): (tag: string, label: string, add: () => Promise<Account | null>) => Promise<boolean> {
  const data = useDataValue();
  return async (tag, label, add) => {
    const account = await action.run(tag, add);
    if (!account) return false;
    data.toast({ kind: "ok", title: page_text("accounts.saved", { label }), detail: page_text("accounts.savedDetail") });
    return true;
  };
}

function KeyPanels({ action, studios }: { action: OneAction; studios: readonly Studio[] }) {
  const add_key = useAddKey(action);
  const [play_studio, set_play_studio] = useState<string | null>(null);
  const [apple_studio, set_apple_studio] = useState<string | null>(null);
  const [play_fields, set_play_fields] = useState(NO_PLAY_KEY);
  const [apple_fields, set_apple_fields] = useState(NO_APPLE_KEY);
  const busy = action.running !== null;
  return (
    <>
      <Card title="Google Play" icon="key" sub={page_text("accounts.playSubMany")}>
        <PlayKeyForm
          fields={play_fields}
          onFields={set_play_fields}
          busy={busy}
          extra={<StudioSelect studios={studios} value={play_studio} onChange={set_play_studio} disabled={busy} />}
          onAdd={({ label }) => add_key("play", label, () => add_play_account(label, play_studio))}
        />
      </Card>
      <Card title="App Store Connect" icon="key" sub={page_text("accounts.appleSubMany")}>
        <AppleKeyForm
          fields={apple_fields}
          onFields={set_apple_fields}
          busy={busy}
          extra={<StudioSelect studios={studios} value={apple_studio} onChange={set_apple_studio} disabled={busy} />}
          onAdd={({ label, keyId, issuerId }) => add_key("apple", label, () => add_apple_account(label, keyId, issuerId, apple_studio))}
        />
      </Card>
    </>
  );
}

export function AddPanels({ action, studios }: { action: OneAction; studios: readonly Studio[] }) {
  return (
    <div class="acc-add">
      <NewStudioPanel action={action} />
      <KeyPanels action={action} studios={studios} />
    </div>
  );
}
