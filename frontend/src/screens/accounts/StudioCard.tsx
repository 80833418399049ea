// A studio with its accounts, or the card of the accounts without one.
import clsx from "clsx";
import { useEffect, useRef, useState } from "preact/hooks";
import { remove_studio, save_studio, set_studio_logo } from "../../data/account_edits";
import { useDataValue } from "../../data/data_provider";
import type { Studio } from "../../host/host_records";
import { SEPARATOR, type MenuList } from "../../menus/menu_entry";
import { tooltip_while_closed, useMenuButton } from "../../menus/use_context_menu";
import { page_text } from "../../texts/page_text";
import { EmptyLine } from "../../ui/EmptyState";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { StudioMark } from "../../ui/StudioMark";
import { AccountRow } from "./AccountRow";
import { ColourChoice } from "./ColourChoice";
import { STUDIO_NAME_MAX } from "./key_forms";
import { card_section, studio_app_counts, type StudioCardModel } from "./studio_cards";
import { AccountField } from "./AccountField";
import { useOneAction, type OneAction } from "./use_one_action";

function StudioEditForm({ studio, action, onClose }: { studio: Studio; action: OneAction; onClose: () => void }) {
  const [name, set_name] = useState(studio.name);
  const [color, set_color] = useState(studio.color);
  const busy = action.running !== null;
  const save = async (event: Event) => {
    event.preventDefault();
    if ((await action.run("save", () => save_studio(studio.id, name.trim(), color))) !== undefined) onClose();
  };
  return (
    <form class="acc-form acc-edit" onSubmit={save}>
      <AccountField label={page_text("studio.name")} value={name} onInput={set_name} maxLength={STUDIO_NAME_MAX} disabled={busy} />
      <ColourChoice value={color} onChange={set_color} disabled={busy} />
      <div class="acc-buttons">
        <button type="submit" class="btn btn-primary" disabled={busy || name.trim() === ""}>
          {page_text("common.save")}
        </button>
      </div>
    </form>
  );
}

function studio_menu(studio: Studio, action: OneAction): MenuList {
  const busy = action.running !== null && page_text("cm.busy");
  return [
    { label: page_text("studio.logo"), icon: "image", disabled: busy, onSelect: () => void action.run("logo", () => set_studio_logo(studio.id)) },
    studio.logo !== null && {
      label: page_text("studio.logoClear"),
      icon: "x",
      disabled: busy,
      onSelect: () => void action.run("logo", () => set_studio_logo(studio.id, true)),
    },
    SEPARATOR,
    { label: page_text("studio.remove"), icon: "trash", danger: true, disabled: busy, onSelect: () => void action.run("remove", () => remove_studio(studio.id)) },
  ];
}

function StudioMoreButton({ studio, action }: { studio: Studio; action: OneAction }) {
  const attach_button = useMenuButton();
  const button = attach_button(() => studio_menu(studio, action), "studio");
  return (
    <button
      type="button"
      class="btn btn-ghost btn-icon"
      aria-label={page_text("cm.more")}
      title={tooltip_while_closed(button, page_text("cm.more"))}
      {...button}
    >
      <Icon name="more" />
    </button>
  );
}

interface StudioCardProps {
  card: StudioCardModel;
  studios: readonly Studio[];
  /** The route names this card: it scrolls into view and stands out. */
  marked: boolean;
}

export function StudioCard({ card, studios, marked }: StudioCardProps) {
  const data = useDataValue();
  const action = useOneAction(data.reload);
  const [editing, set_editing] = useState(false);
  const box = useRef<HTMLElement>(null);
  const { studio, accounts } = card;

  useEffect(() => {
    if (marked) box.current?.scrollIntoView({ block: "start" });
  }, [marked]);

  const counts = studio ? studio_app_counts(data.apps, studio.id) : null;
  const heading = studio?.name ?? page_text("studio.none");
  return (
    <section ref={box} class={clsx("card acc-studio", marked && "marked")} data-section={card_section(studio)} aria-label={heading}>
      <div class="acc-studio-head">
        <StudioMark studio={studio} size="md" />
        <div class="acc-studio-titles">
          <h2 class="acc-studio-name">{heading}</h2>
          <div class="muted">
            {counts
              ? page_text("studio.counts", { count: accounts.length, apps: counts.apps, store: counts.storeOnly })
              : page_text("studio.noneSub")}
          </div>
        </div>
        {studio && (
          <div class="acc-studio-actions">
            <button type="button" class="btn" aria-expanded={editing} onClick={() => set_editing(!editing)}>
              <Icon name="edit" />
              {page_text("studio.edit")}
            </button>
            <StudioMoreButton studio={studio} action={action} />
          </div>
        )}
      </div>
      {action.error && <Notice tone="bad" text={<span class="selectable">{action.error}</span>} />}
      {studio && editing && <StudioEditForm studio={studio} action={action} onClose={() => set_editing(false)} />}
      {accounts.length > 0 ? (
        <ul class="acc-rows">
          {accounts.map((account) => (
            <AccountRow key={account.id} account={account} studios={studios} action={action} />
          ))}
        </ul>
      ) : (
        <EmptyLine icon="key" text={page_text(studio ? "studio.noAccounts" : "studio.allAssigned")} />
      )}
    </section>
  );
}
