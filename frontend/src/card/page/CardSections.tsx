// The card's sections: rejections, releases on the move, crash and ANR warnings and low reviews,
// each row opening its app's tab in the main window.
import type { ComponentChildren } from "preact";
import type { CardHost } from "../api/card_host";
import type { CardSnapshot, StoreName } from "../api/card_snapshot";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { app_route, card_initials, phase_text, release_tone, rollout_fill, store_label } from "./card_rows";

interface RowProps {
  host: CardHost;
  snapshot: CardSnapshot;
  app: string;
  name: string;
  hue: number;
  store: StoreName;
  tab: string;
  tone: string;
  line: ComponentChildren;
  detail?: string | null | undefined;
  bar?: number | null;
}

function Row({ host, snapshot, app, name, hue, store, tab, tone, line, detail, bar }: RowProps) {
  const link = snapshot.links.find((entry) => entry.key === app);
  const page = store === "ios" ? link?.asc : link?.play;
  const console_name = page_text(store === "ios" ? "card.asc" : "card.play");
  return (
    <li class={`tc-row tone-${tone}`}>
      {/* The button covers the row's texts instead of holding them, so its name stays "Open …"
          while the texts are still read as they are shown. */}
      <button
        type="button"
        class="tc-row-main"
        aria-label={page_text("card.openApp", { name })}
        onClick={() => host.action("route", app_route(app, tab))}
      />
      <div class="tc-row-body">
        <span class="tc-tile" style={{ background: `hsl(${hue} 50% 32%)` }} aria-hidden="true">
          {card_initials(name)}
        </span>
        <span class="tc-texts">
          <span class="tc-name">{name}</span>
          <span class="tc-line">{line}</span>
          {detail && <span class="tc-detail">{detail}</span>}
          {bar != null && (
            <span class="tc-bar" aria-hidden="true">
              <span style={{ width: `${bar}%` }} />
            </span>
          )}
        </span>
      </div>
      {page && (
        <button
          type="button"
          class="btn btn-ghost btn-icon tc-console"
          title={console_name}
          aria-label={console_name}
          onClick={(event) => {
            event.stopPropagation();
            host.action("external", page);
          }}
        >
          <Icon name="external" />
        </button>
      )}
    </li>
  );
}

function with_version(store: StoreName, version: string): string {
  return version ? `${store_label(store)} ${version}` : store_label(store);
}

type SectionProps<K extends "rejections" | "releases" | "health"> = { host: CardHost; snapshot: CardSnapshot; entries: CardSnapshot[K] };

function Rejections({ host, snapshot, entries }: SectionProps<"rejections">) {
  return (
    <section class="tc-sec tc-sec-bad">
      <h2>{page_text("card.rejections")}</h2>
      <ul>
        {entries.map((entry) => (
          <Row
            key={`${entry.app}-${entry.version}`}
            host={host}
            snapshot={snapshot}
            {...entry}
            tab="releases"
            tone="bad"
            line={
              <>
                <Icon name="alert" /> {page_text("card.rejected")} · {with_version(entry.store, entry.version)}
              </>
            }
            detail={entry.reason}
          />
        ))}
      </ul>
    </section>
  );
}

function Releases({ host, snapshot, entries }: SectionProps<"releases">) {
  return (
    <section class="tc-sec">
      <h2>{page_text("card.moving")}</h2>
      <ul>
        {entries.map((entry) => (
          <Row
            key={`${entry.app}-${entry.version}-${entry.phase}`}
            host={host}
            snapshot={snapshot}
            {...entry}
            tab="releases"
            tone={release_tone(entry.phase)}
            line={`${phase_text(entry)} · ${with_version(entry.store, entry.version)}`}
            bar={rollout_fill(entry)}
          />
        ))}
      </ul>
    </section>
  );
}

function Health({ host, snapshot, entries }: SectionProps<"health">) {
  return (
    <section class="tc-sec">
      <h2>{page_text("card.health")}</h2>
      <ul>
        {entries.map((entry) => (
          <Row
            key={entry.app}
            host={host}
            snapshot={snapshot}
            {...entry}
            store="android"
            tab="health"
            tone="warn"
            line={
              <>
                <Icon name="activity" /> {page_text(entry.kinds.length > 1 ? "card.crashAnr" : `card.${entry.kinds[0] ?? "crash"}`)}
              </>
            }
          />
        ))}
      </ul>
    </section>
  );
}

function Reviews({ host, reviews }: { host: CardHost; reviews: CardSnapshot["reviews"] }) {
  return (
    <section class="tc-sec">
      <h2>{page_text("card.reviews")}</h2>
      <p class="small muted">{reviews.recent > 0 ? page_text("card.recent", { n: reviews.recent }) : page_text("card.recentNone")}</p>
      <ul>
        {reviews.low.map((review, index) => (
          <li key={`${review.app}-${index}`}>
            <button type="button" class="tc-review" onClick={() => host.action("route", app_route(review.app, "reviews"))}>
              <span class="tc-stars" role="img" aria-label={page_text("card.stars", { n: review.rating })}>
                {[1, 2, 3, 4, 5].map((star) => (
                  <Icon key={star} name="star" weight={star <= review.rating ? "fill" : "regular"} />
                ))}
              </span>{" "}
              <span class="tc-name">{review.name}</span>
              <span class="tc-review-text">{review.text}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** What the snapshot holds, a section each; a calm day says so. */
export function CardSections({ host, snapshot }: { host: CardHost; snapshot: CardSnapshot }) {
  const { rejections, releases, health, reviews } = snapshot;
  const empty = !rejections.length && !releases.length && !health.length && !reviews.low.length;
  return (
    <>
      {empty && <p class="tc-empty">{page_text(snapshot.at ? "card.calm" : "card.noData")}</p>}
      {rejections.length > 0 && <Rejections host={host} snapshot={snapshot} entries={rejections} />}
      {releases.length > 0 && <Releases host={host} snapshot={snapshot} entries={releases} />}
      {health.length > 0 && <Health host={host} snapshot={snapshot} entries={health} />}
      {snapshot.at && <Reviews host={host} reviews={reviews} />}
    </>
  );
}
