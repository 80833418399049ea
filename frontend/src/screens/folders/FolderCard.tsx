// One app folder: who it is, where it lives, the store accounts it uses and what can be done with it.
import type { Account, AccountKind, ProjectView } from "../../host/host_records";
import { shorten_home } from "../../lib/home_path";
import { name_hue } from "../../lib/names";
import type { PortfolioApp } from "../../lib/portfolio_app";
import type { ContextMenuProps } from "../../menus/use_context_menu";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { StoreBadge } from "../../ui/StoreBadge";
import { config_badge } from "../portfolio/config_badge";
import { card_actions, type FolderAction } from "./folder_menu";
import type { FolderStoreId } from "./folder_ids";

export interface FolderCardProps {
  folder: ProjectView;
  name: string;
  entry: PortfolioApp | undefined;
  ids: readonly FolderStoreId[];
  icon: string | null;
  home: string | null;
  accounts: { play: readonly Account[]; apple: readonly Account[] };
  /** Another action of the screen, or this folder's own, is running. */
  busy: boolean;
  menu: ContextMenuProps;
  act: Record<FolderAction, () => void>;
  chooseAccount: (side: AccountKind, value: string) => void;
  remove: () => void;
}

const ACTION_LOOK: Readonly<Record<FolderAction, { text: string; icon: "search" | "arrowRight" | "folder" | "shield" | "grid"; hint?: string }>> = {
  locate: { text: "folder.locate", icon: "search", hint: "folder.locateHint" },
  open: { text: "folders.open", icon: "arrowRight", hint: "folders.openApp" },
  reveal: { text: "folders.reveal", icon: "folder" },
  check: { text: "folders.check", icon: "shield" },
  gallery: { text: "folders.gallery", icon: "grid", hint: "folders.galleryHint" },
};

function AccountPicker(props: { label: string; none: string; value: string | null; accounts: readonly Account[]; disabled: boolean; onChange: (value: string) => void }) {
  return (
    <select
      class="fo-picker"
      aria-label={props.label}
      title={props.label}
      value={props.value ?? ""}
      disabled={props.disabled}
      onChange={(event) => props.onChange((event.currentTarget as HTMLSelectElement).value)}
    >
      <option value="">{props.none}</option>
      {props.accounts.map((account) => (
        <option key={account.id} value={account.id}>
          {account.label}
        </option>
      ))}
    </select>
  );
}

export function FolderCard({ folder, name, entry, ids, icon, home, accounts, busy, menu, act, chooseAccount, remove }: FolderCardProps) {
  return (
    <article class="fo-card" style={{ "--tint-h": String(name_hue(name)) }} aria-label={name} data-folder={folder.id} {...menu}>
      <FolderHead folder={folder} name={name} entry={entry} icon={icon} home={home} />
      <div class="fo-card-stores">
        {ids.map(({ store, id, off }) => (
          <StoreBadge key={store} store={store} id={id} off={off} />
        ))}
      </div>
      <div class="fo-card-pickers">
        <AccountPicker
          label={page_text("folders.playFor", { name })}
          none={page_text("folders.noPlay")}
          value={folder.playAccount}
          accounts={accounts.play}
          disabled={busy}
          onChange={(value) => chooseAccount("play", value)}
        />
        <AccountPicker
          label={page_text("folders.appleFor", { name })}
          none={page_text("folders.noApple")}
          value={folder.appleAccount}
          accounts={accounts.apple}
          disabled={busy}
          onChange={(value) => chooseAccount("apple", value)}
        />
      </div>
      <FolderActions folder={folder} name={name} busy={busy} act={act} remove={remove} />
    </article>
  );
}

type HeadProps = Pick<FolderCardProps, "folder" | "name" | "entry" | "icon" | "home">;

/** The folder's name, where it lives and what the config check found. */
function FolderHead({ folder, name, entry, icon, home }: HeadProps) {
  const badge = folder.missing ? { text: page_text("folder.missingShort"), tone: "bad" as const } : config_badge(entry);
  return (
    <div class="fo-card-head">
      <AppIcon name={name} image={icon} class="fo-card-icon" />
      <div class="fo-card-names">
        <h3 class="fo-card-name">{name}</h3>
        <span class="fo-card-path mono-id" title={folder.path}>
          {shorten_home(folder.path, home)}
        </span>
      </div>
      {/* The side bar's warnings of an app count its store reads too; this badge counts the config check's alone. */}
      <span class="fo-card-check">
        {!folder.missing && <span class="fo-card-check-label">{page_text("folders.checkTitle")}</span>}
        <Chip tone={badge.tone} text={badge.text} />
      </span>
    </div>
  );
}

type ActionsProps = Pick<FolderCardProps, "folder" | "name" | "busy" | "act" | "remove">;

function FolderActions({ folder, name, busy, act, remove }: ActionsProps) {
  return (
    <div class="fo-card-actions">
      {card_actions(folder).map((action) => {
        const look = ACTION_LOOK[action];
        return (
          <button
            key={action}
            type="button"
            class={action === "locate" ? "btn btn-primary" : "btn"}
            title={look.hint && page_text(look.hint)}
            disabled={busy}
            onClick={act[action]}
          >
            <Icon name={look.icon} />
            {page_text(look.text)}
          </button>
        );
      })}
      <button
        type="button"
        class="btn btn-ghost btn-icon fo-card-remove"
        aria-label={page_text("folders.remove", { name })}
        title={page_text("folders.remove", { name })}
        disabled={busy}
        onClick={remove}
      >
        <Icon name="trash" />
      </button>
    </div>
  );
}
