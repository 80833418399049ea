// Which studio the keys of the next steps go into, or a new one.
import clsx from "clsx";
import { useState } from "preact/hooks";
import { save_studio } from "../../data/account_edits";
import { useDataValue } from "../../data/data_provider";
import type { Studio } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { StudioMark } from "../../ui/StudioMark";
import { ColourChoice } from "../accounts/ColourChoice";
import { DEFAULT_STUDIO_COLOR, STUDIO_NAME_MAX } from "../accounts/key_forms";
import { AccountField } from "../accounts/AccountField";
import type { OneAction } from "../accounts/use_one_action";
import { StepIntro } from "./StepFrame";

interface StudioStepProps {
  action: OneAction;
  picked: string | null;
  onPick: (studio: string | null) => void;
}

function StudioOption({ studio, picked, onPick, accounts }: { studio: Studio | null; picked: boolean; onPick: () => void; accounts: number }) {
  return (
    <button type="button" role="radio" aria-checked={picked} class={clsx("wz-choice", picked && "picked")} onClick={onPick}>
        <StudioMark studio={studio} size="md" />
        <span class="wz-choice-text">
          <strong>{studio?.name ?? page_text("studio.none")}</strong>
          <span class="muted">{studio ? page_text("wz.studioAccounts", { count: accounts }) : page_text("wz.studioNoneHint")}</span>
        </span>
        {picked && <Chip tone="accent" text={page_text("wz.studioPicked")} />}
    </button>
  );
}

export function StudioStep({ action, picked, onPick }: StudioStepProps) {
  const data = useDataValue();
  const [name, set_name] = useState("");
  const [color, set_color] = useState(DEFAULT_STUDIO_COLOR);
  const busy = action.running !== null;
  const create = async (event: Event) => {
    event.preventDefault();
    const studio = await action.run("studio", () => save_studio(null, name.trim(), color));
    if (!studio) return;
    onPick(studio.id);
    set_name("");
  };
  const has_studios = data.studios.length > 0;
  return (
    <>
      <StepIntro title={page_text("wz.studioTitle")} lead={page_text("wz.studioLead")} />
      {has_studios && (
        <div class="wz-choices" role="radiogroup" aria-label={page_text("wz.studioPick")}>
          {data.studios.map((studio) => (
            <StudioOption
              key={studio.id}
              studio={studio}
              picked={picked === studio.id}
              onPick={() => onPick(studio.id)}
              accounts={data.accounts.filter((account) => account.studio === studio.id).length}
            />
          ))}
          <StudioOption studio={null} picked={picked === null} onPick={() => onPick(null)} accounts={0} />
        </div>
      )}
      <form class="acc-form wz-panel" onSubmit={create}>
        <h4 class="wz-panel-title">{page_text(has_studios ? "wz.studioAnother" : "wz.studioNew")}</h4>
        <p class="acc-note">{page_text("wz.studioNewText")}</p>
        <AccountField
          label={page_text("studio.name")}
          value={name}
          onInput={set_name}
          maxLength={STUDIO_NAME_MAX}
          placeholder={page_text("wz.studioPlaceholder")}
          disabled={busy}
        />
        <ColourChoice value={color} onChange={set_color} disabled={busy} />
        <button type="submit" class="btn btn-primary" disabled={busy || name.trim() === ""}>
          <Icon name="plus" />
          {page_text("wz.studioCreate")}
        </button>
      </form>
    </>
  );
}
