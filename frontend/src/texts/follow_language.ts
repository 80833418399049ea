// The small pages (card, menu panels) draw in the preferences' language and draw anew when another
// page of the program changes it.
import { load_dictionary } from "./dictionaries";
import { resolve_language, show_page_language, type Language } from "./page_text";
import { apply_prefs, load_prefs } from "./prefs";

function wanted_language(): Language {
  const prefs = load_prefs();
  apply_prefs(prefs, document.documentElement);
  return resolve_language(prefs.lang, navigator.language);
}

/**
 * Calls `draw` now and whenever the language changes, once that language's dictionary is loaded
 * (in English when it cannot be); answers the check, for callers that know of other moments.
 */
export function follow_language(draw: (language: Language) => void): () => void {
  let drawn: Language | null = null;
  const check = () => {
    const wanted = wanted_language();
    if (wanted === drawn) return;
    const draw_if_still_wanted = () => {
      if (wanted === drawn || wanted !== wanted_language()) return;
      drawn = wanted;
      show_page_language(wanted, document.documentElement);
      draw(wanted);
    };
    load_dictionary(wanted).then(draw_if_still_wanted, draw_if_still_wanted);
  };
  check();
  window.addEventListener("storage", check);
  return check;
}
