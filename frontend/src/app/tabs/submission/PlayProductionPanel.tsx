// Sending a Google Play versionCode to production: the tracks as they stand, the code to send, how
// it goes out (everyone, a staged share or a draft), and the console steps no API covers.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import type { AppRecord } from "../../../lib/app_record";
import { console_form_name } from "../../../lib/console_forms";
import { play_app_link } from "../../../lib/console_links";
import type { PortfolioSummary } from "../../../lib/portfolio_app";
import { page_text } from "../../../texts/page_text";
import { Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { EmptyState } from "../../../ui/EmptyState";
import { ConsolePlan } from "../../write/ConsolePlan";
import { OwnerAction } from "../../write/OwnerAction";
import { PanelHead, Step, Steps } from "./PanelParts";
import { parse_play_status, type PlayStatus } from "./play_status";
import { DEFAULT_SHARE, NEW_USER_SHARES, SEND_AS, managed_notice, pickable_code, play_production_args, play_step_states, type PlayPicks, type SendAs } from "./play_steps";
import { code_option_text, countries_text, production_text } from "./play_panel_texts";

const SEND_AS_KEYS: Readonly<Record<SendAs, string>> = { completed: "sub.sCompleted", inProgress: "sub.sStaged", draft: "sub.sDraft" };

function CodePick({ status, picked, onPick }: { status: PlayStatus; picked: string; onPick: (code: string) => void }) {
  if (status.codes.length === 0) return <p class="muted">{page_text("sub.noCodes")}</p>;
  return (
    <>
      <label class="sub-field">
        <span>{page_text("sub.pickCode")}</span>
        <select value={picked} onChange={(event) => onPick(event.currentTarget.value)}>
          <option value="">{page_text("sub.pickCode")}</option>
          {status.codes.map((code) => (
            <option key={code.code} value={code.code} disabled={code.inProduction}>
              {code_option_text(code)}
            </option>
          ))}
        </select>
      </label>
      <p class="muted sub-hint">{page_text("sub.codeHint")}</p>
    </>
  );
}

function SendAsPick({ picks, onChange }: { picks: PlayPicks; onChange: (picks: PlayPicks) => void }) {
  return (
    <div class="sub-send-as">
      <fieldset class="sub-choice">
        <legend class="visually-hidden">{page_text("sub.as")}</legend>
        {SEND_AS.map((as) => (
          <label key={as} class="sub-check">
            <input type="radio" name="play-send-as" value={as} checked={picks.as === as} onChange={() => onChange({ ...picks, as })} />
            <span>{page_text(SEND_AS_KEYS[as])}</span>
          </label>
        ))}
      </fieldset>
      {picks.as === "inProgress" && (
        <label class="sub-field">
          <span>{page_text("roll.share")}</span>
          <select value={picks.percent} onChange={(event) => onChange({ ...picks, percent: Number(event.currentTarget.value) })}>
            {NEW_USER_SHARES.map((share) => (
              <option key={share} value={share}>
                {share} %
              </option>
            ))}
          </select>
        </label>
      )}
    </div>
  );
}

function ConsoleSteps({ project, countries }: { project: string; countries: number | null | undefined }) {
  return (
    <div class="sub-console">
      <h4 class="sub-step-title">{page_text("sub.consoleStepTitle")}</h4>
      <p class="muted">{page_text("sub.consoleStepText", { countries: countries_text(countries) })}</p>
      <div class="sub-actions">
        <ConsolePlan project={project} form="play-production-countries" label={console_form_name("play-production-countries")} />
        <ConsolePlan project={project} form="play-production-release" label={page_text("sub.sendChanges")} />
      </div>
    </div>
  );
}

export function PlayProductionPanel({ app, summary }: { app: AppRecord; summary: PortfolioSummary }) {
  const data = useDataValue();
  const project = app.target;
  const read = useRead(project, "play.status", { network: true, shape: parse_play_status });
  const [picks, set_picks] = useState<PlayPicks>({ code: "", as: "completed", percent: DEFAULT_SHARE });
  const status = read.data;
  const notice = managed_notice(summary.playRelease);
  const states = play_step_states(status, picks, notice);
  const picked = status !== null && pickable_code(status, picks.code);
  const draft = picks.as === "draft";
  const play_account = data.accounts.find((account) => account.id === app.project?.playAccount);
  const notice_view = notice && <Notice tone={notice.tone} text={page_text(notice.key)} />;
  return (
    <section class="sub-panel" data-store="android">
      <PanelHead
        store="android"
        title={page_text("sub.playTitle")}
        notRead={page_text("sub.playSub")}
        read={read}
        states={states}
        consoleLabel="Play Console"
        consoleUrl={play_app_link(data.liveFor(app) ?? data.statusFor(app), play_account ?? null)}
      />
      {status === null ? (
        <>
          {notice_view}
          {read.loading ? (
            <Skeleton lines={3} />
          ) : (
            <EmptyState kind="cloud" compact level={3} title={page_text("sub.notRead")} text={page_text("sub.playNotReadText")} />
          )}
        </>
      ) : (
        <Steps>
          <Step index={1} title={page_text("v2rel.stepRead")} state={states[0] ?? "todo"}>
            {notice_view}
            {status.production.length > 0 && <p>{`${page_text("sub.prodNow")}: ${production_text(status.production)}`}</p>}
          </Step>
          <Step index={2} title={page_text("v2rel.stepCode")} state={states[1] ?? "todo"}>
            <CodePick status={status} picked={picks.code} onPick={(code) => set_picks({ ...picks, code })} />
          </Step>
          <Step index={3} title={page_text("sub.as")} state={states[2] ?? "todo"}>
            <SendAsPick picks={picks} onChange={set_picks} />
          </Step>
          <Step index={4} title={page_text("v2rel.stepSend")} state={states[3] ?? "todo"}>
            <div class="sub-actions">
              <OwnerAction
                project={project}
                method="owner.play_production"
                args={play_production_args(picks)}
                label={page_text(draft ? "sub.playDraft" : "sub.playSend")}
                icon="send"
                primary
                lead={page_text(draft ? "sub.playDraftLead" : "sub.playLead")}
                done={page_text(draft ? "sub.playDrafted" : "sub.playSent")}
                disabled={!picked}
                {...(picked ? {} : { hint: page_text("sub.pickCodeFirst") })}
                after={() => void read.refresh(true)}
              />
            </div>
          </Step>
        </Steps>
      )}
      <ConsoleSteps project={project} countries={summary.playRelease?.countries} />
    </section>
  );
}
