// The head of a section: what the section is for, the one step to take next in it, and its tabs
// when it has more than one.
import { clsx } from "clsx";
import { TAB_ICONS, type SectionInfo, type TabId } from "../lib/app_tabs";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import type { NextStep } from "./next_step";

export interface SectionHeadProps {
  section: SectionInfo;
  /** The section's tabs that the app has. */
  tabs: readonly TabId[];
  /** Every tab the app has. */
  appTabs: readonly TabId[];
  tab: TabId;
  step: NextStep;
  unsavedOf: (tab: TabId) => number;
  onTab: (tab: TabId) => void;
}

const unsaved_title = (count: number) => page_text("ed.unsaved", { count });

export function SectionHead({ section, tabs, appTabs, tab, step, unsavedOf, onTab }: SectionHeadProps) {
  const name = page_text(`sec.${section.id}`);
  // A step in a tab the app lacks has nowhere to go; one in the shown tab is already in view.
  const target = step.tab !== null && step.tab !== tab && appTabs.includes(step.tab) ? step.tab : null;
  return (
    <div class="section-head">
      <div class="section-head-main">
        <h2 class="section-head-title">
          <Icon name={section.icon} size={18} />
          {name}
        </h2>
        <p class="section-head-for muted">{page_text(`sec.${section.id}.for`)}</p>
        <div class={clsx("section-next", step.tone)} role="status">
          <Icon name={step.icon} size={14} />
          <span>{step.text}</span>
          {target !== null && (
            <button type="button" class="btn btn-ghost section-next-open" onClick={() => onTab(target)}>
              {page_text("next.open", { where: page_text(`tab.${target}`) })}
              <Icon name="arrowRight" size={14} />
            </button>
          )}
        </div>
      </div>
      {tabs.length > 1 && (
        <div class="section-views" role="group" aria-label={page_text("sec.views", { section: name })}>
          {tabs.map((entry) => {
            const unsaved = unsavedOf(entry);
            return (
              <button
                key={entry}
                type="button"
                class={clsx("section-view", entry === tab && "current")}
                aria-pressed={entry === tab}
                onClick={() => onTab(entry)}
              >
                <Icon name={TAB_ICONS[entry]} size={14} weight={entry === tab ? "fill" : "regular"} />
                {page_text(`tab.${entry}`)}
                {unsaved > 0 && <span class="tab-dot" role="img" aria-label={unsaved_title(unsaved)} title={unsaved_title(unsaved)} />}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
