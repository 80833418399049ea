// What changed lately across the apps; an event opens the tab that tells more.
import { useState } from "preact/hooks";
import { useDataValue } from "../../data/data_provider";
import { format_ago } from "../../lib/format";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { EmptyLine } from "../../ui/EmptyState";
import { Section } from "../../ui/Section";
import type { FeedEvent, PortfolioFeed } from "./portfolio_feed";
import { ShowMoreButton } from "./ShowMoreButton";

const SHOWN_EVENTS = 8;

function FeedItem({ event, now }: { event: FeedEvent; now: number }) {
  const data = useDataValue();
  const nav = useNav();
  return (
    <li>
      <button
        type="button"
        class={`pf-feed-item tone-${event.tone}`}
        onClick={() => nav.go({ screen: "app", appId: event.app.key, tab: event.tab })}
      >
        <AppIcon name={event.app.name} image={data.iconFor(event.app)} />
        <span class="pf-feed-text">
          <strong>{event.app.name}</strong> {event.text}
        </span>
        <span class="pf-feed-when muted">{format_ago(event.at, now)}</span>
      </button>
    </li>
  );
}

/** `allHidden`: the search leaves no app, so what changed is hidden, not missing. */
export function FeedPanel({ feed, now, allHidden }: { feed: PortfolioFeed; now: number; allHidden: boolean }) {
  const [open, set_open] = useState(false);
  const shown = open ? feed.all() : feed.newest(SHOWN_EVENTS);
  const hidden = feed.count - shown.length;
  return (
    <Section title={page_text("pf.feed")} icon="activity" sub={page_text("pf.feedSub")}>
      {allHidden ? (
        <EmptyLine icon="search" text={<><strong>{page_text("pf.feedHidden")}</strong> {page_text("pf.feedHiddenText")}</>} />
      ) : feed.count === 0 ? (
        <EmptyLine icon="activity" text={<><strong>{page_text("pf.feedEmpty")}</strong> {page_text("pf.feedEmptyText")}</>} />
      ) : (
        <>
          <ul class="pf-feed">
            {shown.map((event, n) => (
              <FeedItem key={n} event={event} now={now} />
            ))}
          </ul>
          <ShowMoreButton hidden={hidden} open={open} toggle={() => set_open(!open)} />
        </>
      )}
    </Section>
  );
}
