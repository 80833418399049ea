// The top of an app's screen: who the app is, where it stands on each store, and its next step.
import { useDataValue } from "../data/data_provider";
import { open_external } from "../data/desktop";
import type { AppRecord } from "../lib/app_record";
import { console_link_of } from "../menus/app_actions";
import { app_menu } from "../menus/app_menu";
import { useShowIgnored } from "../menus/show_ignored";
import { useContextMenu } from "../menus/use_context_menu";
import { useNav } from "../shell/nav_context";
import { page_text } from "../texts/page_text";
import { AppHero } from "../ui/AppHero";
import { call_to_action, type CallToAction } from "../ui/call_to_action";
import { Chip, StoreOnlyTag } from "../ui/Chip";
import { Icon } from "../ui/Icon";
import { PhaseChip } from "../ui/PhaseChip";
import { StoreBadge } from "../ui/StoreBadge";
import { StudioMark } from "../ui/StudioMark";
import { hero_sides, type AppFacts, type HeroSide } from "./app_facts";

export interface AppScreenHeroProps {
  app: AppRecord;
  facts: AppFacts;
  compact: boolean;
  onAction: (action: CallToAction) => void;
}

function StudioButton({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const nav = useNav();
  const studio = data.studios.find((entry) => entry.id === app.studio) ?? null;
  return (
    <button
      type="button"
      class="ds-pill neutral app-studio"
      title={page_text("app.studioHint")}
      onClick={() => nav.go({ screen: "accounts", section: studio?.id ?? "none" })}
    >
      <StudioMark studio={studio} />
      {studio?.name ?? page_text("studio.none")}
    </button>
  );
}

function SideBadge({ side }: { side: HeroSide }) {
  return (
    <span class="app-side">
      <StoreBadge store={side.store} id={side.id} off={side.off} />
      {side.now && (
        <>
          <span class="app-side-version mono-id">{side.now.version}</span>
          <PhaseChip release={side.now} />
        </>
      )}
    </span>
  );
}

const CONSOLE_LABELS = { ios: "App Store Connect", android: "Play Console" } as const;

function ConsoleLinks({ app, sides }: { app: AppRecord; sides: readonly HeroSide[] }) {
  const data = useDataValue();
  // A quiet link beside the app's name: a page that did not open is simply clicked again.
  const open = (side: HeroSide) => void open_external(console_link_of(data, app, side.store)).catch(() => {});
  return (
    <>
      {sides
        .filter((side) => side.present)
        .map((side) => (
          <button key={side.store} type="button" class="btn btn-ghost app-console" title={page_text("app.consoleHint")} onClick={() => open(side)}>
            <Icon name="external" size={14} />
            {CONSOLE_LABELS[side.store]}
          </button>
        ))}
    </>
  );
}

export function AppScreenHero({ app, facts, compact, onAction }: AppScreenHeroProps) {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const sides = hero_sides(app, data.statusFor(app), facts.releases);
  const menu = attach(() => app_menu(app, data, nav, { showIgnored, setShowIgnored }), `app:${app.key}`);
  const action = call_to_action({
    attention: facts.attention,
    releases: facts.releases,
    hasFolder: facts.hasFolder,
    folderMissing: facts.folderMissing,
    nextVersion: facts.nextVersion,
  });
  return (
    <AppHero
      name={facts.name}
      icon={data.iconFor(app)}
      folderId={facts.hasFolder && !facts.folderMissing ? app.project?.id : null}
      compact={compact}
      onContextMenu={menu.onContextMenu}
      releases={facts.releases}
      stores={{ ios: sides[0]?.present ?? false, android: sides[1]?.present ?? false }}
      action={action}
      onAction={onAction}
      nextVersion={facts.nextVersion}
      badges={
        <>
          {facts.profile && <Chip tone="accent" text={page_text(`profile.${facts.profile}`)} />}
          {!facts.hasFolder && <StoreOnlyTag />}
          <StudioButton app={app} />
        </>
      }
      idLine={sides.map((side) => (
        <SideBadge key={side.store} side={side} />
      ))}
      links={<ConsoleLinks app={app} sides={sides} />}
    />
  );
}
