// Sending an App Store version for review: the submissions already open, the build to attach, the
// version it goes with, then a submit (or a resubmit of what App Review sent back) and the in-app
// purchases, each through the owner's plan and the system dialog.
import { useState } from "preact/hooks";
import { useRead } from "../../../data/read_hooks";
import type { AppRecord } from "../../../lib/app_record";
import { display_cut } from "../../../lib/display_cut";
import { asc_app_link } from "../../../lib/console_links";
import { format_date } from "../../../lib/format";
import type { PortfolioSummary } from "../../../lib/portfolio_app";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { EmptyState } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { OwnerAction } from "../../write/OwnerAction";
import { parse_apple_status, platform_name, type AppleStatus, type Submission } from "./apple_status";
import { apple_step_states, apple_submit_args, picked_build, rejected_iap_item, type ApplePicks } from "./apple_steps";
import { PanelHead, Step, Steps } from "./PanelParts";
import { build_option_text, submission_kind_chip } from "./submission_texts";

const MAX_SUBMISSIONS = 6;

function SubmissionRow({ submission }: { submission: Submission }) {
  const chip = submission_kind_chip(submission.kind);
  const facts = [submission.id, submission.state, submission.submitted ? format_date(submission.submitted) : null]
    .filter((part): part is string => Boolean(part))
    .map((part) => display_cut(part))
    .join(" · ");
  return (
    <li class="sub-submission">
      <div class="sub-row">
        <Chip tone={chip.tone} text={chip.text} />
        <span class="mono-id muted">{facts}</span>
        {submission.kind === "emptyDraft" && <span class="muted">{` · ${page_text("sub.harmless")}`}</span>}
      </div>
      {submission.items.length > 0 && (
        <ul class="sub-items">
          {submission.items.map((item) => (
            <li key={item.id}>
              {`${display_cut(item.label)}: ${display_cut(item.state)}`}
              {item.rejected && ` · ${page_text(item.kind === "appStoreVersion" ? "sub.markVersion" : "sub.markIap")}`}
            </li>
          ))}
        </ul>
      )}
    </li>
  );
}

function StoreState({ status }: { status: AppleStatus }) {
  const open = status.submissions.filter((submission) => submission.kind !== "done").slice(0, MAX_SUBMISSIONS);
  if (open.length === 0) return <p class="muted">{page_text("sub.noOpen")}</p>;
  return (
    <ul class="sub-submissions" aria-label={page_text("sub.submissions")}>
      {open.map((submission) => (
        <SubmissionRow key={submission.id} submission={submission} />
      ))}
    </ul>
  );
}

function BuildPick({ status, picked, onPick }: { status: AppleStatus; picked: string; onPick: (number: string) => void }) {
  if (status.builds.length === 0) return <p class="muted">{page_text("sub.noBuilds")}</p>;
  return (
    <>
      <label class="sub-field">
        <span>{page_text("sub.pickBuild")}</span>
        <select value={picked} onChange={(event) => onPick(event.currentTarget.value)}>
          <option value="">{page_text("sub.pickBuild")}</option>
          {status.builds.map((build) => (
            <option key={build.id} value={build.number} disabled={!build.valid}>
              {build_option_text(build)}
            </option>
          ))}
        </select>
      </label>
      <p class="muted sub-hint">{page_text("sub.buildHint")}</p>
    </>
  );
}

function VersionToSend({ status }: { status: AppleStatus }) {
  const version = status.toSend;
  if (!version) return <Chip tone="bad" text={page_text("sub.noVersion")} />;
  return <span class="mono-id">{`${display_cut(version.version)} (${display_cut(platform_name(version.platform))}) · ${display_cut(version.state)}`}</span>;
}

interface SendProps {
  project: string;
  status: AppleStatus;
  picks: ApplePicks;
  onResolve: (value: boolean) => void;
  after: () => void;
}

function Send({ project, status, picks, onResolve, after }: SendProps) {
  const can_send = picked_build(status, picks.build) !== null && status.toSend !== null;
  const hint = picks.build === "" ? page_text("sub.pickFirst") : undefined;
  const args = apple_submit_args(status, picks);
  // A rejected submission goes back as it is; otherwise the open draft is sent.
  const resubmit = status.unresolved;
  const method = resubmit ? "owner.apple_resubmit" : "owner.apple_submit";
  const send = (
    <div class="sub-actions">
      <OwnerAction
        key={method}
        project={project}
        method={method}
        args={args}
        label={page_text(resubmit ? "sub.resubmit" : "sub.submit")}
        icon="send"
        primary
        lead={page_text(resubmit ? "sub.resubmitLead" : "sub.submitLead")}
        done={page_text(resubmit ? "sub.resubmitted" : "sub.submitted")}
        disabled={!can_send}
        {...(hint ? { hint } : {})}
        after={after}
      />
    </div>
  );
  if (!resubmit) return send;
  const needed = rejected_iap_item(status);
  return (
    <>
      <label class="sub-check">
        <input type="checkbox" checked={picks.resolveIaps} onChange={(event) => onResolve(event.currentTarget.checked)} />
        <span>
          {page_text("sub.resolveIaps")}
          {needed && ` ${page_text("sub.resolveIapsNeeded")}`}
        </span>
      </label>
      {send}
    </>
  );
}

function InAppPurchases({ project, count, after }: { project: string; count: number; after: () => void }) {
  const [with_version, set_with_version] = useState(false);
  return (
    <div class="sub-iap">
      <h4 class="sub-step-title">{page_text("sub.iapTitle", { count })}</h4>
      <p class="muted">{page_text("sub.iapText")}</p>
      <label class="sub-check">
        <input type="checkbox" checked={with_version} onChange={(event) => set_with_version(event.currentTarget.checked)} />
        <span>{page_text("sub.withVersion")}</span>
      </label>
      <div class="sub-actions">
        <OwnerAction
          project={project}
          method="owner.apple_iap_submit"
          args={with_version ? { with_version: true } : {}}
          label={page_text("sub.iapSubmit")}
          icon="tag"
          lead={page_text("sub.iapLead")}
          done={page_text("sub.submitted")}
          after={after}
        />
      </div>
    </div>
  );
}

export function AppleSubmitPanel({ app, summary }: { app: AppRecord; summary: PortfolioSummary }) {
  const project = app.target;
  const read = useRead(project, "apple.status", { network: true, shape: parse_apple_status });
  const [picks, set_picks] = useState<ApplePicks>({ build: "", resolveIaps: false });
  const status = read.data;
  const states = status ? apple_step_states(status, picks) : ["ready", "todo", "todo", "todo", "todo"] as const;
  const after = () => void read.refresh(true);
  const iap_count = summary.catalog?.ios?.length ?? 0;
  return (
    <section class="sub-panel" data-store="ios">
      <PanelHead
        store="ios"
        title={page_text("sub.appleTitle")}
        notRead={page_text("sub.appleSub")}
        read={read}
        states={states}
        consoleLabel="App Store Connect"
        consoleUrl={asc_app_link(summary.apple?.appId)}
      />
      {status === null ? (
        read.loading ? (
          <Skeleton lines={3} />
        ) : (
          <EmptyState kind="cloud" compact level={3} title={page_text("sub.notRead")} text={page_text("sub.notReadText")} />
        )
      ) : (
        <>
          <Steps>
            <Step index={1} title={page_text("v2rel.stepRead")} state={states[0]}>
              <StoreState status={status} />
            </Step>
            <Step index={2} title={page_text("v2rel.stepNoOpen")} state={states[1]}>
              {status.busy && <Notice tone="warn" text={page_text("sub.busy", { state: status.busy.state })} />}
              {!status.busy && status.unresolved && <Notice tone="warn" text={page_text("sub.unresolvedText")} />}
            </Step>
            {!status.busy && (
              <>
                <Step index={3} title={page_text("v2rel.stepBuild")} state={states[2]}>
                  <BuildPick status={status} picked={picks.build} onPick={(build) => set_picks({ ...picks, build })} />
                </Step>
                <Step index={4} title={page_text("v2rel.stepVersion")} state={states[3]}>
                  <VersionToSend status={status} />
                </Step>
                <Step index={5} title={page_text(status.unresolved ? "sub.resubmit" : "sub.submit")} state={states[4]}>
                  <Send project={project} status={status} picks={picks} onResolve={(resolveIaps) => set_picks({ ...picks, resolveIaps })} after={after} />
                </Step>
              </>
            )}
          </Steps>
          {!status.busy && iap_count > 0 && <InAppPurchases project={project} count={iap_count} after={after} />}
        </>
      )}
    </section>
  );
}
