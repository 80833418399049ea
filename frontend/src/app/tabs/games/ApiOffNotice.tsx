// Google answers every Play Games call with "API disabled" until the service account's Cloud
// project turns the API on: nothing else on the Play side means anything before that.
import { page_text } from "../../../texts/page_text";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { ConsolePlan } from "../../write/ConsolePlan";
import { LinkButton } from "../../write/LinkButton";
import { PLAY_GAMES_FORM } from "./games_rules";

interface ApiOffNoticeProps {
  api: { title?: string | null; url?: string | null };
  project: string;
  reading: boolean;
  again: () => void;
}

export function ApiOffNotice({ api, project, reading, again }: ApiOffNoticeProps) {
  return (
    <Notice
      tone="bad"
      text={
        <>
          <strong>{page_text("games.apiOffTitle")}</strong> {page_text("games.apiOffText", { api: api.title ?? "" })}
        </>
      }
      action={
        <div class="games-actions">
          <LinkButton url={api.url ?? ""} />
          <button type="button" class="btn btn-sm" disabled={reading} aria-busy={reading ? "true" : undefined} onClick={again}>
            <Icon name="refresh" {...(reading ? { class: "spin" } : {})} />
            {page_text("games.checkAgain")}
          </button>
          <ConsolePlan project={project} form={PLAY_GAMES_FORM} label={page_text("gs.setup")} />
        </div>
      }
    />
  );
}
