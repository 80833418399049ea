// Everything the user can set, in one scrolling page with a list of its sections at the side.
import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { useCallback, useEffect, useRef, useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { error_text } from "../../host/error_text";
import { format_number } from "../../lib/format";
import { useNav } from "../../shell/nav_context";
import type { ScreenProps } from "../../shell/screen_props";
import { page_text } from "../../texts/page_text";
import { Notice } from "../../ui/Notice";
import { PageHeader } from "../../ui/PageHeader";
import { Section } from "../../ui/Section";
import { AppearanceSection } from "./AppearanceSection";
import { CacheSection } from "./CacheSection";
import { CliSection } from "./CliSection";
import { DependenciesSection } from "./DependenciesSection";
import { NotificationsSection } from "./NotificationsSection";
import { PairingSection } from "./PairingSection";
import { PrivacySection } from "./PrivacySection";
import { RefreshSection } from "./RefreshSection";
import { ResetSection } from "./ResetSection";
import type { RunAction } from "./run_action";
import { SettingsNav } from "./SettingsNav";
import { ShortcutsSection } from "./ShortcutsSection";
import { StudiosSection } from "./StudiosSection";
import { UpdatesSection } from "./UpdatesSection";
import { FIRST_SECTION, is_section_id, section_element_id, SETTINGS_SECTIONS, type SectionId } from "./settings_sections";
import { useScrollSpy } from "./use_scroll_spy";
import { useSearchMatches } from "./use_search_matches";

interface SectionParts {
  sub?: string;
  actions?: ComponentChildren;
  body: ComponentChildren;
}

/** Runs a section's action; its failure shows above the sections until the next action. */
function useActionError(): { error: string | null; run: RunAction } {
  const [error, set_error] = useState<string | null>(null);
  const run: RunAction = useCallback(async (action) => {
    set_error(null);
    try {
      await action();
      return true;
    } catch (failure) {
      set_error(error_text(failure));
      return false;
    }
  }, []);
  return { error, run };
}

function section_parts(run: RunAction, manage: (screen: "accounts" | "dependencies") => ComponentChildren): Record<SectionId, SectionParts> {
  return {
    studios: { sub: page_text("set.studiosSub"), actions: manage("accounts"), body: <StudiosSection /> },
    pairing: { sub: page_text("set.pairingSub"), body: <PairingSection /> },
    refresh: { sub: page_text("set.refreshSub"), body: <RefreshSection /> },
    cache: { sub: page_text("set.cacheSub"), body: <CacheSection run={run} /> },
    appearance: { body: <AppearanceSection /> },
    notifications: { sub: page_text("set.notificationsSub"), body: <NotificationsSection run={run} /> },
    dependencies: { actions: manage("dependencies"), body: <DependenciesSection /> },
    cli: { body: <CliSection /> },
    privacy: { body: <PrivacySection run={run} /> },
    shortcuts: { body: <ShortcutsSection /> },
    updates: { body: <UpdatesSection /> },
    reset: { body: <ResetSection run={run} /> },
  };
}

export function SettingsScreen({ section }: ScreenProps) {
  const data = useDataValue();
  const nav = useNav();
  const [search, set_search] = useState("");
  const { error, run } = useActionError();
  const body = useRef<HTMLDivElement>(null);
  const matches = useSearchMatches(body, search);
  const shown = matches.sections;
  const spy = useScrollSpy(body, shown, is_section_id(section) ? section : FIRST_SECTION);

  useEffect(() => {
    if (is_section_id(section)) spy.jump(section, true);
    // Only a new route section jumps; the spy's own changes must not.
  }, [section]);

  const manage = (screen: "accounts" | "dependencies") => (
    <button type="button" class="btn btn-ghost" onClick={() => nav.go({ screen })}>
      {page_text("set.manage")}
    </button>
  );
  const parts = section_parts(run, manage);

  return (
    <div class="set-screen">
      <PageHeader icon="settings" eyebrow={page_text("v2cfg.workspace")} title={page_text("nav.settings")} subtitle={page_text("set.lead")} />
      {error && <Notice tone="bad" text={error} />}
      <div class="set-layout">
        <SettingsNav matches={matches} active={spy.active} onSearch={set_search} onJump={(id) => spy.jump(id)} />
        <div class="set-body" ref={body}>
          {SETTINGS_SECTIONS.map(({ id, icon, title }) => (
            <div key={id} id={section_element_id(id)} class={clsx("set-block", id === "reset" && "set-danger")} hidden={!shown.includes(id)}>
              <Section title={page_text(title)} icon={icon} sub={parts[id].sub} actions={parts[id].actions}>
                {parts[id].body}
              </Section>
            </div>
          ))}
          {/* With no section left by a search there is nothing to put a foot under. */}
          {shown.length > 0 && <p class="set-footer muted">{page_text("set.footer", { n: format_number(data.apps.length) })}</p>}
        </div>
      </div>
    </div>
  );
}
