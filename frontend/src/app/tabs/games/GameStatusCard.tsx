// "Game services": each store's switches, ids and counts against the config, its findings, what a
// sync would write, and the sync itself.
import { useMemo } from "preact/hooks";
import type { ReadView } from "../../../data/read_hooks";
import type { WriteAction } from "../../../data/write_action";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { Fact } from "../../../ui/Fact";
import { LongList } from "../../../ui/LongList";
import { drawn_rows, MoreRows } from "../../../ui/MoreRows";
import { ErrorNotice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { ConsolePlan } from "../../write/ConsolePlan";
import { LinkButton } from "../../write/LinkButton";
import { WriteButton } from "../../write/WriteButton";
import { changes_line, counts_line, finding_tone, has_status, PLAY_GAMES_FORM, play_sync_disabled, store_findings, yes_no_chip } from "./games_rules";
import type { AppleSide, GamesStatus, PlaySide } from "./games_status";

interface GameStatusCardProps {
  read: ReadView<GamesStatus>;
  project: string;
  hook: WriteHook;
  after: () => void;
}

function sync(method: string, after: () => void): WriteAction {
  return { method, args: {}, title: page_text("gs.title"), done: page_text("gs.synced"), after };
}

function Switch({ value }: { value: boolean | null | undefined }) {
  const chip = yes_no_chip(value);
  return <Chip tone={chip.tone} text={chip.text} />;
}

function Findings({ status, store }: { status: GamesStatus; store: "apple" | "play" }) {
  const findings = store_findings(status, store);
  if (findings.length === 0) return null;
  return (
    <>
      <div class="games-chips">
        {drawn_rows(findings).map((finding, index) => (
          <Chip key={`${finding.id ?? ""}:${index}`} tone={finding_tone(finding.level)} text={finding.msg ?? ""} {...(finding.fix ? { title: finding.fix } : {})} />
        ))}
      </div>
      <MoreRows total={findings.length} />
    </>
  );
}

function Changes({ changes }: { changes: readonly string[] | null | undefined }) {
  const line = changes_line(changes);
  return line ? <p class="games-changes">{line}</p> : null;
}

function GameCenterColumn({ side, status, hook, after }: { side: AppleSide; status: GamesStatus; hook: WriteHook; after: () => void }) {
  return (
    <div class="games-column">
      <h4 class="games-column-title">{page_text("gs.gameCenter")}</h4>
      {side.error ? (
        <p class="small muted selectable">{side.error}</p>
      ) : (
        <dl class="games-facts">
          <Fact label={page_text("gs.enabled")}>
            <Switch value={side.enabled} />
          </Fact>
          <Fact label={page_text("gs.capability")}>
            <Switch value={side.capability} />
          </Fact>
          <Fact label={page_text("gs.version", { v: side.version ? display_cut(side.version) : "-" })}>
            <Switch value={side.versionEnabled} />
          </Fact>
          <Fact label={page_text("gs.items")}>{counts_line(side)}</Fact>
        </dl>
      )}
      <Findings status={status} store="apple" />
      <Changes changes={side.changes} />
      <div class="games-actions">
        <WriteButton hook={hook} action={sync("apple.game_center", after)} icon="upload" label={page_text("gs.syncApple")} hint={page_text("gs.syncHint")} />
      </div>
    </div>
  );
}

function PlayColumn({ side, status, project, hook, after }: { side: PlaySide; status: GamesStatus; project: string; hook: WriteHook; after: () => void }) {
  return (
    <div class="games-column">
      <h4 class="games-column-title">{page_text("gs.playGames")}</h4>
      <dl class="games-facts">
        <Fact label={page_text("gs.projectId")}>{side.appId ? <code class="selectable">{display_cut(side.appId)}</code> : <Chip tone="warn" text={page_text("gs.notSet")} />}</Fact>
        <Fact label={page_text("gs.resource")}>{side.resource ? <code class="selectable">{display_cut(side.resource)}</code> : page_text("gs.notSet")}</Fact>
        {!side.error && <Fact label={page_text("gs.items")}>{counts_line(side)}</Fact>}
      </dl>
      {side.error && <p class="small muted selectable">{side.error}</p>}
      <Findings status={status} store="play" />
      <Changes changes={side.changes} />
      <div class="games-actions">
        <WriteButton
          hook={hook}
          action={sync("play.games", after)}
          icon="upload"
          label={page_text("gs.syncPlay")}
          hint={page_text("gs.syncHint")}
          disabled={play_sync_disabled(status)}
        />
        <ConsolePlan project={project} form={PLAY_GAMES_FORM} label={page_text("gs.setup")} />
      </div>
    </div>
  );
}

function Links({ links }: { links: GamesStatus["links"] }) {
  // Made once per answer: the list keeps its window while the links stay the same.
  const shown = useMemo(() => (links ?? []).filter((link) => link.url), [links]);
  if (shown.length === 0) return null;
  return (
    <LongList
      class="games-links"
      items={shown}
      item={(link, index) => (
        <li key={`${link.url}:${index}`}>
          <span>{display_cut(link.label)}</span>
          <LinkButton url={link.url ?? ""} />
        </li>
      )}
    />
  );
}

export function GameStatusCard({ read, project, hook, after }: GameStatusCardProps) {
  const status = read.data;
  if (status && !has_status(status)) return null;
  return (
    <Card title={page_text("gs.title")} icon="sparkle" sub={page_text("gs.sub")}>
      {status === null ? (
        read.error ? (
          <ErrorNotice error={read.error} tone="bad" />
        ) : read.unusable ? (
          <UnusableNotice />
        ) : (
          <Skeleton lines={4} />
        )
      ) : (
        <>
          {read.error && <ErrorNotice error={read.error} keep />}
          <div class="games-columns">
            {status.apple && <GameCenterColumn side={status.apple} status={status} hook={hook} after={after} />}
            {status.play && <PlayColumn side={status.play} status={status} project={project} hook={hook} after={after} />}
          </div>
          <Links links={status.links} />
        </>
      )}
    </Card>
  );
}
