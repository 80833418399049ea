import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import type { CardHost } from "../card-api/card_host";
import type { CardSnapshot, StoreName } from "../card-api/card_snapshot";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { card_ago } from "./card_ago";
import {
  app_route,
  card_initials,
  channel_text,
  phase_text,
  release_tone,
  rollout_fill,
  store_label,
} from "./card_rows";

const TICK_MS = 30_000;

function enabled_buttons(root: HTMLElement): HTMLButtonElement[] {
  return Array.from(root.querySelectorAll<HTMLButtonElement>("button:not([disabled])"));
}

function focus_first(root: HTMLElement): void {
  (enabled_buttons(root)[0] ?? root).focus();
}

/** The window must hold the card's margin too: the card draws its own rounded surface inside it. */
function margin_box_height(element: HTMLElement): number {
  const style = getComputedStyle(element);
  return element.getBoundingClientRect().height + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
}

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

function Sections({ host, snapshot }: { host: CardHost; snapshot: CardSnapshot }) {
  const { rejections, releases, health, reviews } = snapshot;
  const empty = !rejections.length && !releases.length && !health.length && !reviews.low.length;
  return (
    <>
      {empty && <p class="tc-empty">{page_text(snapshot.at ? "card.calm" : "card.noData")}</p>}
      {rejections.length > 0 && (
        <section class="tc-sec tc-sec-bad">
          <h2>{page_text("card.rejections")}</h2>
          <ul>
            {rejections.map((entry) => (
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
      )}
      {releases.length > 0 && (
        <section class="tc-sec">
          <h2>{page_text("card.moving")}</h2>
          <ul>
            {releases.map((entry) => (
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
      )}
      {health.length > 0 && (
        <section class="tc-sec">
          <h2>{page_text("card.health")}</h2>
          <ul>
            {health.map((entry) => (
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
                    <Icon name="activity" />{" "}
                    {page_text(entry.kinds.length > 1 ? "card.crashAnr" : `card.${entry.kinds[0] ?? "crash"}`)}
                  </>
                }
              />
            ))}
          </ul>
        </section>
      )}
      {snapshot.at && (
        <section class="tc-sec">
          <h2>{page_text("card.reviews")}</h2>
          <p class="small muted">
            {reviews.recent > 0 ? page_text("card.recent", { n: reviews.recent }) : page_text("card.recentNone")}
          </p>
          <ul>
            {reviews.low.map((review, index) => (
              <li key={`${review.app}-${index}`}>
                <button
                  type="button"
                  class="tc-review"
                  onClick={() => host.action("route", app_route(review.app, "reviews"))}
                >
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
      )}
    </>
  );
}

/** The card: the last snapshot the main page built, with its actions sent back through the host. */
export function CardView({ host }: { host: CardHost }) {
  const [snapshot, set_snapshot] = useState<CardSnapshot | null>(null);
  const [menu_open, set_menu_open] = useState(false);
  const [now, set_now] = useState(() => Date.now());
  const [shown_count, set_shown_count] = useState(0);
  const root = useRef<HTMLDivElement>(null);
  const has_snapshot = snapshot !== null;

  useEffect(() => {
    let mounted = true;
    host.get().then(
      (first) => mounted && first && set_snapshot(first),
      () => undefined,
    );
    const off_snapshot = host.onSnapshot(set_snapshot);
    const off_shown = host.onShown(() => {
      set_now(Date.now());
      set_menu_open(false);
      set_shown_count((count) => count + 1);
    });
    host.action("ready");
    const timer = setInterval(() => set_now(Date.now()), TICK_MS);
    return () => {
      mounted = false;
      off_snapshot();
      off_shown();
      clearInterval(timer);
    };
  }, [host]);

  useEffect(() => {
    const element = root.current;
    if (!element) return;
    let last = 0;
    // The host sizes the window to the card; repeating an unchanged height would only cost a round trip.
    const observer = new ResizeObserver(() => {
      const height = Math.ceil(margin_box_height(element));
      if (height > 0 && height !== last) {
        last = height;
        host.action("size", String(height));
      }
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [host]);

  useEffect(() => {
    if (root.current && (shown_count > 0 || has_snapshot)) focus_first(root.current);
  }, [shown_count, has_snapshot]);

  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      if (menu_open) set_menu_open(false);
      else host.action("hide");
      return;
    }
    if ((event.key === "ArrowDown" || event.key === "ArrowUp") && root.current) {
      const buttons = enabled_buttons(root.current);
      const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
      if (at < 0) return;
      const step = event.key === "ArrowDown" ? 1 : -1;
      const next = buttons[(at + step + buttons.length) % buttons.length];
      if (next) {
        event.preventDefault();
        next.focus();
      }
    }
  };

  const busy = snapshot?.busy ?? false;
  const muted = snapshot?.muted ?? false;
  return (
    <div
      class="tc"
      ref={root}
      role="dialog"
      aria-label={page_text("card.title")}
      tabIndex={-1}
      data-shown={shown_count}
      onKeyDown={on_key}
    >
      <header class="tc-head">
        <div class="tc-heading">
          <h1>{page_text("card.title")}</h1>
          <p class="tc-meta small muted">
            {muted && (
              <span class="tc-pill">
                <Icon name="bellSlash" /> {page_text("card.muted")}
              </span>
            )}
            {page_text("card.lastRead", { ago: card_ago(snapshot?.at, now) })}
          </p>
        </div>
        <button type="button" class="btn btn-ghost" disabled={busy} onClick={() => host.action("refresh")}>
          {busy ? (
            <>
              <Icon name="spinner" class="spin" /> {page_text("card.refreshing")}
            </>
          ) : (
            page_text("card.refresh")
          )}
        </button>
        <button
          type="button"
          class="btn btn-ghost btn-icon"
          title={page_text("card.more")}
          aria-label={page_text("card.more")}
          aria-expanded={menu_open}
          onClick={() => set_menu_open((open) => !open)}
        >
          <Icon name="more" />
        </button>
      </header>
      {menu_open && (
        <div class="tc-menu">
          <button type="button" onClick={() => host.action("open")}>
            {page_text("card.openMain")}
          </button>
          <button
            type="button"
            onClick={() => {
              host.action("mute");
              set_menu_open(false);
            }}
          >
            {page_text(muted ? "card.unmute" : "card.mute")}
          </button>
          <hr />
          <button type="button" onClick={() => host.action("quit")}>
            {page_text("card.quit")}
          </button>
        </div>
      )}
      <div class="tc-body">
        {snapshot ? <Sections host={host} snapshot={snapshot} /> : <p class="tc-empty">{page_text("card.noData")}</p>}
      </div>
      {snapshot?.build && (
        <footer class="tc-foot small muted">
          {page_text("card.build", { version: snapshot.build.version, channel: channel_text(snapshot.build.channel) })}
        </footer>
      )}
    </div>
  );
}
