// Which language a page speaks. Apart from the page's texts so that the boot script can tell it
// before the bundle loads, without the dictionaries.
import type { Language } from "./namespace_texts";

/**
 * The page language for a language preference: the named one, or for "system" Turkish when the
 * browser's language is Turkish ("tr", "tr-TR", "TR"; not "trk"), else English.
 */
export function resolve_language(preference: string, browser_language: string | undefined): Language {
  if (preference === "en" || preference === "tr") return preference;
  return /^tr\b/i.test(browser_language ?? "") ? "tr" : "en";
}
