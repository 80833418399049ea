import { useEffect, useRef, useState } from "preact/hooks";
import type { CardHost } from "../api/card_host";
import type { CardSnapshot } from "../api/card_snapshot";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { card_ago } from "./card_ago";
import { channel_text } from "./card_rows";
import { CardSections } from "./CardSections";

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

/** The last snapshot the main page built, kept current by the host; `shown` counts the card's showings. */
function useCardSnapshot(host: CardHost, on_shown: () => void) {
  const [snapshot, set_snapshot] = useState<CardSnapshot | null>(null);
  const [now, set_now] = useState(() => Date.now());
  const [shown, set_shown] = useState(0);
  useEffect(() => {
    let mounted = true;
    host.get().then(
      (first) => mounted && first && set_snapshot(first),
      () => undefined,
    );
    const off_snapshot = host.onSnapshot(set_snapshot);
    const off_shown = host.onShown(() => {
      set_now(Date.now());
      on_shown();
      set_shown((count) => count + 1);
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
  return { snapshot, now, shown };
}

/** The host sizes the window to the card; repeating an unchanged height would only cost a round trip. */
function useCardHeight(host: CardHost, root: { current: HTMLDivElement | null }): void {
  useEffect(() => {
    const element = root.current;
    if (!element) return;
    let last = 0;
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
}

/** Escape closes the menu, else hides the card; the arrows walk its buttons round. */
function card_key(event: KeyboardEvent, root: HTMLElement | null, menu_open: boolean, close_menu: () => void, host: CardHost): void {
  if (event.key === "Escape") {
    event.preventDefault();
    if (menu_open) close_menu();
    else host.action("hide");
    return;
  }
  if ((event.key === "ArrowDown" || event.key === "ArrowUp") && root) {
    const buttons = enabled_buttons(root);
    const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
    if (at < 0) return;
    const step = event.key === "ArrowDown" ? 1 : -1;
    const next = buttons[(at + step + buttons.length) % buttons.length];
    if (next) {
      event.preventDefault();
      next.focus();
    }
  }
}

interface CardHeadProps {
  host: CardHost;
  snapshot: CardSnapshot | null;
  now: number;
  menu_open: boolean;
  toggle_menu: () => void;
}

function CardHead({ host, snapshot, now, menu_open, toggle_menu }: CardHeadProps) {
  const busy = snapshot?.busy ?? false;
  const muted = snapshot?.muted ?? false;
  return (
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
        onClick={toggle_menu}
      >
        <Icon name="more" />
      </button>
    </header>
  );
}

function CardMenu({ host, muted, close }: { host: CardHost; muted: boolean; close: () => void }) {
  return (
    <div class="tc-menu">
      <button type="button" onClick={() => host.action("open")}>
        {page_text("card.openMain")}
      </button>
      <button
        type="button"
        onClick={() => {
          host.action("mute");
          close();
        }}
      >
        {page_text(muted ? "card.unmute" : "card.mute")}
      </button>
      <hr />
      <button type="button" onClick={() => host.action("quit")}>
        {page_text("card.quit")}
      </button>
    </div>
  );
}

/** The card: the last snapshot the main page built, with its actions sent back through the host. */
export function CardView({ host }: { host: CardHost }) {
  const [menu_open, set_menu_open] = useState(false);
  const { snapshot, now, shown } = useCardSnapshot(host, () => set_menu_open(false));
  const root = useRef<HTMLDivElement>(null);
  const has_snapshot = snapshot !== null;
  useCardHeight(host, root);
  useEffect(() => {
    if (root.current && (shown > 0 || has_snapshot)) focus_first(root.current);
  }, [shown, has_snapshot]);

  return (
    <div
      class="tc"
      ref={root}
      role="dialog"
      aria-label={page_text("card.title")}
      tabIndex={-1}
      data-shown={shown}
      onKeyDown={(event) => card_key(event, root.current, menu_open, () => set_menu_open(false), host)}
    >
      <CardHead host={host} snapshot={snapshot} now={now} menu_open={menu_open} toggle_menu={() => set_menu_open((open) => !open)} />
      {menu_open && <CardMenu host={host} muted={snapshot?.muted ?? false} close={() => set_menu_open(false)} />}
      <div class="tc-body">
        {snapshot ? <CardSections host={host} snapshot={snapshot} /> : <p class="tc-empty">{page_text("card.noData")}</p>}
      </div>
      {snapshot?.build && (
        <footer class="tc-foot small muted">
          {page_text("card.build", { version: snapshot.build.version, channel: channel_text(snapshot.build.channel) })}
        </footer>
      )}
    </div>
  );
}
