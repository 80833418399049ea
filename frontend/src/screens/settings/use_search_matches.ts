// The sections a search leaves on the page, judged by what each one shows right now.
import type { RefObject } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { matching_sections } from "./settings_search";
import { section_element_id, SETTINGS_SECTIONS, type SectionId } from "./settings_sections";
import { shown_text } from "./shown_text";

const ALL: readonly SectionId[] = SETTINGS_SECTIONS.map((section) => section.id);

const same = (a: readonly SectionId[], b: readonly SectionId[]) => a.length === b.length && a.every((id, index) => id === b[index]);

export function useSearchMatches(body: RefObject<HTMLElement>, search: string): readonly SectionId[] {
  const [shown, set_shown] = useState<readonly SectionId[]>(ALL);
  // After every render: a section's text changes with the data it shows.
  useLayoutEffect(() => {
    const root = body.current;
    if (!root) return;
    const texts = ALL.map((id) => {
      const section = root.querySelector(`#${section_element_id(id)}`);
      return { id, text: section ? shown_text(section) : "" };
    });
    const next = search.trim() === "" ? ALL : matching_sections(texts, search);
    set_shown((previous) => (same(previous, next) ? previous : next));
  });
  return shown;
}
