import clsx from "clsx";
import { useEffect, useRef, useState } from "preact/hooks";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { SEARCH_PAUSE_MS, useSettledValue } from "../../ui/use_settled_value";
import { SETTINGS_SECTIONS, type SectionId } from "./settings_sections";
import type { SearchMatches } from "./use_search_matches";

export interface SettingsNavProps {
  matches: SearchMatches;
  active: SectionId;
  /** The search to apply: called once the typing pauses, at once for an emptied box or Enter. */
  onSearch: (text: string) => void;
  onJump: (id: SectionId) => void;
}

export function SettingsNav({ matches, active, onSearch, onJump }: SettingsNavProps) {
  // A letter redraws only the box: the screen reads and hides its sections once the typing pauses.
  const [text, set_text] = useState(matches.search);
  const settled = useSettledValue(text, SEARCH_PAUSE_MS, (value) => value === "");
  // Enter before the pause jumps to the first section the typed search leaves, once it is known.
  const jump_for = useRef<string | null>(null);
  const sections = SETTINGS_SECTIONS.filter((section) => matches.sections.includes(section.id));

  useEffect(() => onSearch(settled), [settled]);
  useEffect(() => {
    if (jump_for.current !== matches.search) return;
    jump_for.current = null;
    if (sections[0]) onJump(sections[0].id);
  }, [matches]);

  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.preventDefault();
      jump_for.current = null;
      set_text("");
    } else if (event.key === "Enter") {
      event.preventDefault();
      if (matches.search === text) {
        if (sections[0]) onJump(sections[0].id);
      } else {
        jump_for.current = text;
        onSearch(text);
      }
    }
  };
  return (
    <nav class="set-nav" aria-label={page_text("set.sections")}>
      <label class="set-search">
        <Icon name="search" />
        <input
          type="search"
          value={text}
          placeholder={page_text("set.search")}
          aria-label={page_text("set.search")}
          onInput={(event) => set_text(event.currentTarget.value)}
          onKeyDown={on_key}
        />
      </label>
      {sections.length === 0 ? (
        <p class="muted set-no-hits">{page_text("set.noHits")}</p>
      ) : (
        <ul class="set-nav-list">
          {sections.map((section) => (
            <li key={section.id}>
              <button
                type="button"
                class={clsx("set-nav-btn", section.id === active && "on")}
                aria-current={section.id === active ? "true" : undefined}
                onClick={() => onJump(section.id)}
              >
                <Icon name={section.icon} />
                {page_text(section.title)}
              </button>
            </li>
          ))}
        </ul>
      )}
    </nav>
  );
}
