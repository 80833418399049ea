// One app of the portfolio: who it is and where it stands (hero), its studio and pairing, then its
// five sections with the next step of the shown one and the body of the chosen tab.
import { useEffect, useState } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import { useCachedValue } from "../data/read_hooks";
import { useUnsavedEdits, useUnsavedReplies } from "../data/use_unsaved_edits";
import type { AppRecord } from "../lib/app_record";
import { available_sections, available_tabs, section_of_tab, section_tabs, type SectionId, type TabId } from "../lib/app_tabs";
import { read_health_data } from "../lib/attention";
import { section_route } from "../shell/app_route";
import { useNav } from "../shell/nav_context";
import type { ScreenProps } from "../shell/screen_props";
import { page_text } from "../texts/page_text";
import type { CallToAction } from "../ui/call_to_action";
import { Notice } from "../ui/Notice";
import { TabStrip, type TabItem } from "../ui/TabStrip";
import { app_facts, type AppFacts } from "./app_facts";
import { AppControls } from "./AppControls";
import { AppScreenHero } from "./AppScreenHero";
import { action_target, bring_into_view } from "./bring_into_view";
import { MissingFolderBanner } from "../screens/folders/MissingFolderBanner";
import { locate_with_toast } from "../data/locate_with_toast";
import { section_blockers, section_unsaved, tab_unsaved, type UnsavedArea } from "./section_badges";
import { SectionHead } from "./SectionHead";
import { FailedReadsNotice } from "./FailedReadsNotice";
import { StoreOnlyBanner } from "./StoreOnlyBanner";
import { TabBody } from "./TabBody";
import { useNextStep } from "./use_next_step";

interface SectionsProps {
  app: AppRecord;
  facts: AppFacts;
  tab: TabId;
  unsavedIn: (area: UnsavedArea) => number;
}

function Sections({ app, facts, tab, unsavedIn }: SectionsProps) {
  const nav = useNav();
  const shown = section_of_tab(tab);
  const sections = available_sections(facts.hasFolder, facts.games);
  const section = sections.find((entry) => entry.id === shown);
  const tabs = section_tabs(shown, facts.hasFolder, facts.games);
  const step = useNextStep(app, facts, shown, section_unsaved(tabs, unsavedIn));
  const go_tab = (next: TabId) => nav.go({ screen: "app", appId: app.key, tab: next });
  const go_section = (next: string) => nav.go(section_route(app.key, facts, next as SectionId));

  const items = sections.map((entry, index): TabItem => {
    const unsaved = section_unsaved(section_tabs(entry.id, facts.hasFolder, facts.games), unsavedIn);
    return {
      id: entry.id,
      label: page_text(`sec.${entry.id}`),
      icon: entry.icon,
      hint: String(index + 1),
      count: section_blockers(entry.id, facts.attention),
      countTone: "bad",
      ...(unsaved > 0 ? { dot: page_text("ed.unsaved", { count: unsaved }) } : {}),
    };
  });

  return (
    <>
      <div class="app-section-strip">
        <TabStrip items={items} selected={shown} onChange={go_section} label={page_text("app.sections", { name: facts.name })} />
      </div>
      {section && (
        <SectionHead
          section={section}
          tabs={tabs}
          appTabs={available_tabs(facts.hasFolder, facts.games)}
          tab={tab}
          step={step}
          unsavedOf={(entry) => tab_unsaved(entry, unsavedIn)}
          onTab={go_tab}
        />
      )}
      <div class="app-tabpanel" role="tabpanel" id="tabpanel" aria-labelledby={`tab-${shown}`} data-tab={tab}>
        {/* The shell never routes to a tab the app lacks; should one arrive, nothing is drawn for it. */}
        {tabs.includes(tab) && <TabBody app={app} tab={tab} />}
      </div>
    </>
  );
}

function AppView({ app, tab }: { app: AppRecord; tab: TabId }) {
  const data = useDataValue();
  const nav = useNav();
  const edits = useUnsavedEdits();
  const replies = useUnsavedReplies();
  const health = useCachedValue(app.target, "health", read_health_data, {});
  const facts = app_facts(app, data.statusFor(app), data.liveFor(app), health);
  // Edits are kept per folder; a store-only app's live editors keep theirs under its target.
  const owner = app.project?.id ?? app.target;
  const unsavedIn = (area: UnsavedArea) => (area === "replies" ? replies.count(owner) : edits.count(owner, area));
  const pin = app.project?.ferroquillPin;
  // The hero's step waits for its tab to show, then brings the control it names into view.
  const [pending, set_pending] = useState<CallToAction | null>(null);
  useEffect(() => {
    if (pending === null || pending.tab !== tab) return;
    set_pending(null);
    const panel = document.getElementById("tabpanel");
    if (panel) bring_into_view(action_target(panel, pending.control));
  }, [pending, tab]);
  const follow = (action: CallToAction) => {
    if (action.locate) return void (app.project && locate_with_toast(data, app.project));
    set_pending(action);
    if (action.tab !== tab) nav.go({ screen: "app", appId: app.key, tab: action.tab });
  };

  return (
    <div class="app-screen">
      <AppScreenHero
        app={app}
        facts={facts}
        compact={tab !== "releases"}
        onAction={follow}
      />
      <AppControls app={app} />
      {!facts.hasFolder && <StoreOnlyBanner app={app} />}
      <FailedReadsNotice app={app} />
      {pin && <Notice tone="info" text={page_text("app.pinNotice", { pin, app: data.info?.version ?? "" })} />}
      {app.project && facts.folderMissing ? (
        <MissingFolderBanner folder={app.project} />
      ) : (
        <Sections app={app} facts={facts} tab={tab} unsavedIn={unsavedIn} />
      )}
    </div>
  );
}

export function AppScreen({ app, tab }: ScreenProps) {
  if (app === null || tab === null) return null;
  return <AppView app={app} tab={tab} />;
}
