// The side search of the settings: every word must occur in what a section shows.

export function search_words(text: string): string[] {
  return text.toLowerCase().split(/\s+/).filter((word) => word !== "");
}

/** The ids whose text (title followed by everything the section shows) holds every word of the search. */
export function matching_sections<Id extends string>(sections: readonly { id: Id; text: string }[], search: string): Id[] {
  const words = search_words(search);
  return sections.filter(({ text }) => {
    const haystack = text.toLowerCase();
    return words.every((word) => haystack.includes(word));
  }).map(({ id }) => id);
}
