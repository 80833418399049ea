import { clsx } from "clsx";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { display_cut } from "../lib/display_cut";
import { useMenuButton } from "../menus/use_context_menu";
import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";
import type { Tone } from "../lib/tone";
import type { IconName } from "./icon_names";
import { available_tab_width, DEFAULT_TAB_GAP, shown_tab_positions, tab_after_key } from "./tab_overflow";

export interface TabItem {
  id: string;
  label: string;
  icon?: IconName;
  count?: number;
  /** What the count counts, as a tone: a count of blockers must not pass for a key cap. */
  countTone?: Tone;
  /** Marks unsaved edits; the text is the dot's title. */
  dot?: string;
  /** A shortcut shown as a key cap and announced as the tab's shortcut. */
  hint?: string;
}

export interface TabStripProps {
  items: readonly TabItem[];
  selected: string;
  onChange: (id: string) => void;
  label: string;
  /** The id of the panel the tabs control. */
  panel?: string;
}

const pixels = (value: string) => Number.parseFloat(value) || 0;

function measure_available(strip: HTMLElement): number {
  const own = getComputedStyle(strip);
  const parent = strip.parentElement;
  const outer = parent ? getComputedStyle(parent) : null;
  return available_tab_width({
    parent_inner: parent && outer ? parent.clientWidth - pixels(outer.paddingLeft) - pixels(outer.paddingRight) : strip.clientWidth,
    strip_edges:
      pixels(own.paddingLeft) + pixels(own.paddingRight) + pixels(own.borderLeftWidth) + pixels(own.borderRightWidth),
  });
}

function measure_gap(strip: HTMLElement): number {
  const gap = Number.parseFloat(getComputedStyle(strip).columnGap);
  return Number.isFinite(gap) ? gap : DEFAULT_TAB_GAP;
}

const same = (a: readonly number[] | null, b: readonly number[]) =>
  a !== null && a.length === b.length && a.every((value, index) => value === b[index]);

/**
 * The positions of the tabs that fit, measured after each render: the widths of the tabs drawn
 * are kept per position, and the strip is laid out again when its box changes size.
 */
function useShownTabs(items: readonly TabItem[], selected: string, strip: { current: HTMLDivElement | null }): number[] {
  const widths = useRef<(number | undefined)[]>([]);
  const [shown, set_shown] = useState<number[] | null>(null);
  const [, redo_layout] = useState(0);

  const ids_key = items.map((item) => item.id).join("\u001f");
  const measured_for = useRef(ids_key);
  if (measured_for.current !== ids_key) {
    // Other tabs: what was measured per position says nothing about them.
    measured_for.current = ids_key;
    widths.current = [];
  }

  useLayoutEffect(() => {
    const parent = strip.current?.parentElement;
    if (!parent) return undefined;
    const observer = new ResizeObserver(() => redo_layout((count) => count + 1));
    observer.observe(parent);
    return () => observer.disconnect();
  }, []);

  useLayoutEffect(() => {
    const element = strip.current;
    if (!element) return;
    for (const tab of element.querySelectorAll<HTMLElement>("[data-position]")) {
      widths.current[Number(tab.dataset["position"])] = tab.getBoundingClientRect().width;
    }
    widths.current.length = items.length;
    const next = shown_tab_positions({
      widths: Array.from({ length: items.length }, (_, position) => widths.current[position]),
      selected: items.findIndex((item) => item.id === selected),
      available: measure_available(element),
      gap: measure_gap(element),
    });
    if (!same(shown, next)) set_shown(next);
  });

  return shown === null ? items.map((_, position) => position) : shown.filter((position) => position < items.length);
}

interface TabProps {
  item: TabItem;
  position: number;
  selected: boolean;
  panel: string;
  onChange: (id: string) => void;
}

function TabCount({ count, tone }: { count: number; tone: Tone | undefined }) {
  return <span class={clsx("tab-count", tone && ["toned", `tone-${tone}`])}>{count}</span>;
}

function Tab({ item, position, selected, panel, onChange }: TabProps) {
  return (
    <button
      type="button"
      role="tab"
      id={`tab-${item.id}`}
      data-position={position}
      class={clsx("tab", selected && "selected")}
      aria-selected={selected}
      aria-controls={panel}
      aria-keyshortcuts={item.hint}
      tabIndex={selected ? 0 : -1}
      onClick={() => onChange(item.id)}
    >
      {item.icon ? <Icon name={item.icon} weight={selected ? "fill" : "regular"} /> : null}
      <span class="tab-label">{display_cut(item.label)}</span>
      {item.count !== undefined && item.count > 0 ? <TabCount count={item.count} tone={item.countTone} /> : null}
      {item.dot ? <span class="tab-dot" role="img" aria-label={item.dot} title={item.dot} /> : null}
      {item.hint ? <kbd class="kbd">{item.hint}</kbd> : null}
    </button>
  );
}

/** The tabs that did not fit, in a menu whose button sums up their counts. */
function MoreTabs({ hidden, more_menu, onChange }: { hidden: readonly TabItem[]; more_menu: ReturnType<typeof useMenuButton>; onChange: (id: string) => void }) {
  const hidden_count = hidden.reduce((sum, item) => sum + (item.count ?? 0), 0);
  // Unsaved work folded away must not pass unseen: the fold carries the dot and names the tabs.
  const unsaved = hidden.filter((item) => item.dot).map((item) => display_cut(item.label));
  const unsaved_title = unsaved.length > 0 ? page_text("tabs.moreUnsaved", { names: unsaved.join(", ") }) : null;
  return (
    <button
      type="button"
      class="tab-more"
      aria-label={[page_text("tabs.more", { count: hidden.length }), unsaved_title].filter(Boolean).join(" · ")}
      {...more_menu(() =>
        hidden.map((item) => ({
          label: item.count ? `${display_cut(item.label)} (${item.count})` : display_cut(item.label),
          ...(item.icon ? { icon: item.icon } : {}),
          ...(item.dot ? { note: item.dot } : {}),
          onSelect: () => onChange(item.id),
        })),
      )}
    >
      <Icon name="more" />
      {page_text("tabs.moreShort")}
      {hidden_count > 0 ? <TabCount count={hidden_count} tone={hidden.find((item) => item.count)?.countTone} /> : null}
      {unsaved_title ? <span class="tab-dot" title={unsaved_title} /> : null}
    </button>
  );
}

/** Tabs that do not fit move into a "More" menu; the selected tab always stays in view. */
export function TabStrip({ items, selected, onChange, label, panel = "tabpanel" }: TabStripProps) {
  const strip = useRef<HTMLDivElement>(null);
  const visible = useShownTabs(items, selected, strip);
  const more_menu = useMenuButton();
  const hidden = items.filter((_, position) => !visible.includes(position));

  const on_key = (event: KeyboardEvent) => {
    const current = (event.target as HTMLElement).id.replace(/^tab-/, "");
    const next = tab_after_key(
      visible.map((position) => items[position]?.id ?? ""),
      current,
      event.key,
    );
    if (next === null) return;
    event.preventDefault();
    onChange(next);
    document.getElementById(`tab-${next}`)?.focus();
  };

  return (
    <div class="tab-strip-box">
      <div ref={strip} class="tab-strip" role="tablist" aria-label={label} onKeyDown={on_key}>
        {visible.map((position) => {
          const item = items[position];
          return item ? <Tab key={item.id} item={item} position={position} selected={item.id === selected} panel={panel} onChange={onChange} /> : null;
        })}
      </div>
      {hidden.length > 0 ? <MoreTabs hidden={hidden} more_menu={more_menu} onChange={onChange} /> : null}
    </div>
  );
}
