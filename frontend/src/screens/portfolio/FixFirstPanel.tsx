// Everything that needs attention, blockers first, each with the button to its tab.
import clsx from "clsx";
import { useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import type { AttentionItem } from "../../lib/attention";
import { display_cut } from "../../lib/display_cut";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { EmptyLine } from "../../ui/EmptyState";
import { Pill } from "../../ui/Pill";
import { Section } from "../../ui/Section";
import { list_window } from "./show_more";
import { ShowMoreButton } from "./ShowMoreButton";

const SHOWN_ITEMS = 5;

const BADGES = {
  bad: { key: "pf.blocker", tone: "bad" },
  warn: { key: "pf.warning", tone: "warn" },
} as const;

function FixItem({ item }: { item: AttentionItem }) {
  const data = useDataValue();
  const nav = useNav();
  const app = data.appByKey(item.projectId);
  const badge = BADGES[item.tone] ?? { key: "pf.note", tone: "neutral" as const };
  const tab = page_text(`tab.${item.tab}`);
  return (
    <li class="pf-fix-item">
      <AppIcon name={item.app} image={app ? data.iconFor(app) : null} />
      <div class="pf-fix-text">
        <div>
          <strong>{item.app}</strong> <Pill tone={badge.tone} text={page_text(badge.key)} />
        </div>
        <div>{item.text}</div>
        {item.detail && <div class="pf-fix-detail muted">{display_cut(item.detail)}</div>}
      </div>
      <button
        type="button"
        class={clsx("btn", item.tone === "bad" && "btn-primary")}
        onClick={() => nav.go({ screen: "app", appId: item.projectId, tab: item.tab })}
      >
        {page_text(item.tab === "checks" ? "pf.fixIn" : "pf.openTab", { tab })}
      </button>
    </li>
  );
}

export function FixFirstPanel({ items }: { items: readonly AttentionItem[] }) {
  const [open, set_open] = useState(false);
  const { shown, hidden } = list_window(items, SHOWN_ITEMS, open);
  const sub = items.length > 0 ? page_text("pf.fixFirstSub", { count: items.length }) : page_text("portfolio.attentionSub");
  return (
    <Section title={page_text("pf.fixFirst")} icon="wrench" sub={sub}>
      {items.length === 0 ? (
        <EmptyLine icon="shieldCheck" tone="ok" text={<><strong>{page_text("portfolio.allClear")}</strong> {page_text("portfolio.allClearText")}</>} />
      ) : (
        <>
          <ul class="pf-fix">
            {shown.map((item, n) => (
              <FixItem key={n} item={item} />
            ))}
          </ul>
          <ShowMoreButton hidden={hidden} open={open} toggle={() => set_open(!open)} />
        </>
      )}
    </Section>
  );
}
