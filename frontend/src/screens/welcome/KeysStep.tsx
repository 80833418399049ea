// Store keys for the chosen studio, and which of them each app folder uses.
import { add_apple_account, add_play_account, set_folder_accounts } from "../../data/account_edits";
import { useDataValue } from "../../data/data_provider";
import type { Account, AccountKind, ProjectView } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { Notice } from "../../ui/Notice";
import { StudioMark } from "../../ui/StudioMark";
import type { AppleKeyFields } from "../accounts/key_forms";
import { AppleKeyForm, PlayKeyForm, type PlayKeyFields } from "../accounts/KeyForms";
import type { OneAction } from "../accounts/use_one_action";
import { folder_name } from "./folder_name";
import { StepIntro } from "./StepFrame";

export interface KeyDrafts {
  play: PlayKeyFields;
  apple: AppleKeyFields;
}

interface KeysStepProps {
  action: OneAction;
  drafts: KeyDrafts;
  onDrafts: (change: (drafts: KeyDrafts) => KeyDrafts) => void;
  studio: string | null;
  onChangeStudio: () => void;
}

function AccountSelect({ folder, name, kind, accounts, action }: { folder: ProjectView; name: string; kind: AccountKind; accounts: readonly Account[]; action: OneAction }) {
  const play = kind === "play";
  const value = (play ? folder.playAccount : folder.appleAccount) ?? "";
  const choose = (chosen: string) => {
    const account = chosen === "" ? null : chosen;
    void action.run(`map-${folder.id}`, () =>
      set_folder_accounts(folder.id, play ? account : folder.playAccount, play ? folder.appleAccount : account),
    );
  };
  const label = page_text(play ? "folders.playFor" : "folders.appleFor", { name });
  return (
    <select aria-label={label} title={label} value={value} disabled={action.running !== null} onChange={(event) => choose(event.currentTarget.value)}>
      <option value="">{page_text(play ? "folders.noPlay" : "folders.noApple")}</option>
      {accounts
        .filter((account) => account.kind === kind)
        .map((account) => (
          <option key={account.id} value={account.id}>
            {account.label}
          </option>
        ))}
    </select>
  );
}

export function KeysStep({ action, drafts, onDrafts, studio, onChangeStudio }: KeysStepProps) {
  const data = useDataValue();
  const busy = action.running !== null;
  const into = data.studios.find(({ id }) => id === studio) ?? null;
  return (
    <>
      <StepIntro title={page_text("wz.keysTitle")} lead={page_text("wz.keysLead")} />
      <div class="wz-into">
        <StudioMark studio={into} />
        <span>{into ? page_text("wz.keysInto", { name: into.name }) : page_text("wz.keysNoStudio")}</span>
        <button type="button" class="link-btn" onClick={onChangeStudio}>
          {page_text("wz.change")}
        </button>
      </div>
      <div class="wz-keys">
        <section class="wz-panel" aria-label="Google Play">
          <h4 class="wz-panel-title">Google Play</h4>
          <PlayKeyForm
            fields={drafts.play}
            onFields={(play) => onDrafts((before) => ({ ...before, play }))}
            busy={busy}
            onAdd={async ({ label }) => Boolean(await action.run("play", () => add_play_account(label, into?.id ?? null)))}
          />
        </section>
        <section class="wz-panel" aria-label="App Store Connect">
          <h4 class="wz-panel-title">App Store Connect</h4>
          <p class="acc-note">{page_text("accounts.appleSub")}</p>
          <AppleKeyForm
            fields={drafts.apple}
            onFields={(apple) => onDrafts((before) => ({ ...before, apple }))}
            busy={busy}
            onAdd={async ({ label, keyId, issuerId }) => Boolean(await action.run("apple", () => add_apple_account(label, keyId, issuerId, into?.id ?? null)))}
          />
        </section>
      </div>
      {data.accounts.length > 0 && data.projects.length > 0 && (
        <ul class="wz-folders wz-map">
          {data.projects.map((folder) => {
            const name = folder_name(data, folder);
            return (
              <li key={folder.id}>
                <AppIcon name={name} image={data.icons[folder.id]} />
                <div class="wz-map-name">
                  <strong>{name}</strong>
                  <span class="muted">{page_text("wz.mapHint")}</span>
                </div>
                <AccountSelect folder={folder} name={name} kind="play" accounts={data.accounts} action={action} />
                <AccountSelect folder={folder} name={name} kind="apple" accounts={data.accounts} action={action} />
              </li>
            );
          })}
        </ul>
      )}
      <Notice tone="info" icon="shield" text={page_text("accounts.safety")} />
    </>
  );
}
