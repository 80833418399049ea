// The search-and-run dialog: one input, the results as a list box the input steers, and a foot
// that names the keys.
import type { ComponentChildren } from "preact";
import { useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { KeyCaps } from "../../ui/KeyCaps";
import { modifier_label } from "../../ui/modifier_label";
import type { PaletteCommand } from "./palette_command";
import { moved_selection, palette_results, type PaletteResult } from "./palette_results";
import { PaletteOption } from "./PaletteOption";

interface CommandPaletteProps {
  commands: readonly PaletteCommand[];
  onClose: () => void;
}

interface Segment {
  heading: string | null;
  entries: { result: PaletteResult; index: number }[];
}

/** Consecutive results under one heading; results without headings make one segment. */
function segments(results: readonly PaletteResult[]): Segment[] {
  const list: Segment[] = [];
  results.forEach((result, index) => {
    const last = list[list.length - 1];
    if (last && result.heading === null) last.entries.push({ result, index });
    else list.push({ heading: result.heading, entries: [{ result, index }] });
  });
  return list;
}

function FootKey({ keys, children }: { keys: readonly string[]; children: ComponentChildren }) {
  return (
    <span class="palette-foot-key">
      <KeyCaps keys={keys} />
      {children}
    </span>
  );
}

/** The input takes the focus at once, not after the next paint: what is typed right after mod+K belongs in it. */
function useFocusWhileOpen(input: { current: HTMLInputElement | null }): void {
  useLayoutEffect(() => {
    const had_focus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    input.current?.focus();
    return () => {
      if (had_focus?.isConnected) had_focus.focus();
    };
  }, []);
}

interface PaletteKeys {
  selected: number;
  count: number;
  choose: (index: number) => void;
  run_selected: () => void;
  close: () => void;
}

function palette_key(event: KeyboardEvent, { selected, count, choose, run_selected, close }: PaletteKeys): void {
  switch (event.key) {
    case "ArrowDown":
    case "ArrowUp":
      event.preventDefault();
      choose(moved_selection(selected, event.key === "ArrowDown" ? 1 : -1, count));
      return;
    case "Enter":
      event.preventDefault();
      run_selected();
      return;
    case "Escape":
      event.preventDefault();
      event.stopPropagation();
      close();
      return;
    case "Tab":
      // One field and a list the arrows steer: nothing for Tab to move between.
      event.preventDefault();
  }
}

export function CommandPalette({ commands, onClose }: CommandPaletteProps) {
  const [query, set_query] = useState("");
  const [chosen, set_chosen] = useState(0);
  const results = useMemo(() => palette_results(commands, query), [commands, query]);
  // The list can shrink under the selection when the shell's state changes while the palette is open.
  const selected = Math.min(chosen, Math.max(0, results.length - 1));
  const input = useRef<HTMLInputElement>(null);
  const base_id = useId();
  const option_id = (index: number) => `${base_id}-option-${index}`;
  useFocusWhileOpen(input);

  const run = (command: PaletteCommand | undefined) => {
    if (!command) return;
    onClose();
    command.run();
  };
  const keys: PaletteKeys = { selected, count: results.length, choose: set_chosen, run_selected: () => run(results[selected]?.command), close: onClose };

  return (
    <div
      class="scrim palette-scrim"
      onMouseDown={(event) => {
        if (event.target !== event.currentTarget) return;
        event.preventDefault();
        onClose();
      }}
    >
      <div class="palette" role="dialog" aria-modal="true" aria-label={page_text("palette.title")} onKeyDown={(event) => palette_key(event, keys)}>
        <div class="palette-search">
          <Icon name="search" size={18} />
          <input
            ref={input}
            type="text"
            class="palette-input"
            role="combobox"
            aria-label={page_text("palette.button")}
            aria-expanded={results.length > 0}
            aria-controls={`${base_id}-list`}
            aria-autocomplete="list"
            aria-activedescendant={results.length > 0 ? option_id(selected) : undefined}
            placeholder={page_text("palette.placeholder")}
            spellcheck={false}
            autocomplete="off"
            value={query}
            onInput={(event) => {
              set_query(event.currentTarget.value);
              set_chosen(0);
            }}
          />
        </div>
        <PaletteResults results={results} query={query} selected={selected} list_id={`${base_id}-list`} option_id={option_id} choose={set_chosen} run={run} />
        <div class="palette-foot">
          <FootKey keys={["↑", "↓"]}>{page_text("palette.move")}</FootKey>
          <FootKey keys={["↵"]}>{page_text("palette.open")}</FootKey>
          <FootKey keys={[modifier_label(), "K"]}>{page_text("palette.toggle")}</FootKey>
        </div>
      </div>
    </div>
  );
}

interface PaletteResultsProps {
  results: readonly PaletteResult[];
  query: string;
  selected: number;
  list_id: string;
  option_id: (index: number) => string;
  choose: (index: number) => void;
  run: (command: PaletteCommand) => void;
}

/** The results under their headings, or a line saying there are none. */
function PaletteResults({ results, query, selected, list_id, option_id, choose, run }: PaletteResultsProps) {
  const list = useRef<HTMLDivElement>(null);
  // Not on every new command list: reads landing while the palette is open must not move the list.
  useEffect(() => {
    list.current?.querySelector("[aria-selected='true']")?.scrollIntoView({ block: "nearest" });
  }, [selected, query]);

  if (results.length === 0) {
    return (
      <p class="palette-none" role="status">
        {page_text("palette.none", { query: query.trim() })}
      </p>
    );
  }
  const option = ({ result, index }: Segment["entries"][number]) => (
    <PaletteOption
      key={result.command.id}
      id={option_id(index)}
      command={result.command}
      selected={index === selected}
      onPoint={() => choose(index)}
      onRun={() => run(result.command)}
    />
  );
  return (
    <div ref={list} id={list_id} class="palette-list" role="listbox" aria-label={page_text("palette.results")}>
      {segments(results).map((segment) =>
        segment.heading === null ? (
          segment.entries.map(option)
        ) : (
          <div key={segment.entries[0]?.index} role="group" aria-label={segment.heading} class="palette-group">
            <div class="palette-heading" aria-hidden="true">
              {segment.heading}
            </div>
            {segment.entries.map(option)}
          </div>
        ),
      )}
    </div>
  );
}
