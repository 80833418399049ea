// One language switch on Settings by the user's click, as the memory benchmarks make it.
import { click_when_there, wait_for } from "../tests/smoke/program_harness.mjs";

// Each language is named in itself on the settings screen.
const LANGUAGE_NAMES = { en: "English", tr: "Türkçe" };

/** The language of the `switch_number`th switch from English: Turkish, English, ... */
export const switch_language_of = (switch_number) => (switch_number % 2 === 1 ? "tr" : "en");

/**
 * Clicks the language on Settings and waits for the page drawn anew in it, its pairing table
 * included; `run` runs a script in the page and answers its value.
 */
export async function switch_language(session, run, language, limit_ms) {
  await click_when_there(session, ".seg-btn", LANGUAGE_NAMES[language], limit_ms);
  await wait_for(`the page in ${language}`, async () => ((await run("return document.documentElement.lang;")) === language ? true : undefined), limit_ms);
  await wait_for("the pairing table again", async () => ((await run('return document.querySelector("#content .set-pair-table") !== null;')) ? true : undefined), limit_ms);
}
