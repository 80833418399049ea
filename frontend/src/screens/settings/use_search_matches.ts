// The sections a search leaves on the page, judged by what each one shows right now.
import type { RefObject } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { matching_sections } from "./settings_search";
import { section_element_id, SETTINGS_SECTIONS, type SectionId } from "./settings_sections";
import { shown_text } from "./shown_text";

const ALL: readonly SectionId[] = SETTINGS_SECTIONS.map((section) => section.id);

export interface SearchMatches {
  sections: readonly SectionId[];
  /** The search these sections answer: a search just typed is judged in the render after it. */
  search: string;
}

const same = (a: readonly SectionId[], b: readonly SectionId[]) => a.length === b.length && a.every((id, index) => id === b[index]);

export function useSearchMatches(body: RefObject<HTMLElement>, search: string): SearchMatches {
  const [matches, set_matches] = useState<SearchMatches>({ sections: ALL, search: "" });
  // After every render: a section's text changes with the data it shows. Without a search every
  // section stays, and nothing is read: a change of the program's data draws the page again.
  useLayoutEffect(() => {
    const root = body.current;
    if (!root) return;
    const read = () =>
      ALL.map((id) => {
        const section = root.querySelector(`#${section_element_id(id)}`);
        return { id, text: section ? shown_text(section) : "" };
      });
    const next = search.trim() === "" ? ALL : matching_sections(read(), search);
    set_matches((previous) => (same(previous.sections, next) && previous.search === search ? previous : { sections: next, search }));
  });
  return matches;
}
