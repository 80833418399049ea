// Moves through the main window as the user does (the side bar, an app's section strip and each
// section's views, a screen's layout buttons), in the order the page offers them at run time.
// Each move marks its start in the page, and the page itself notes when what the move leads to
// first showed, so a page that is busy for a long while after the click still tells when that was.
import { wait_for } from "./program_harness.mjs";

// A move's script: `shows` is the body of a function of `before` (what the page showed at the
// start) that answers the name of what the move showed once it shows, else null; `click` the
// click's body; both read the script's arguments. The answer is kept in the page as `__fq_move`:
// `drawn` the first frame that showed the target, `complete` the first that showed it without a
// loading placeholder left in the content (a tab shows one while its saved answer comes).
// The page's policy refuses code made from text, so the bodies are put into the script itself.
const move_script = (shows, click) => `
  const shows = (before) => { ${shows} };
  const move = (window.__fq_move = { start: performance.now(), drawn: null, complete: null, name: null });
  const before = shows(null);
  const loading = () => document.querySelector("#content .skeleton") !== null;
  const look = () => {
    if (window.__fq_move !== move) return;
    const name = move.name ?? shows(before);
    if (name !== null && move.drawn === null) {
      move.drawn = performance.now() - move.start;
      move.name = name;
    }
    if (name !== null && !loading()) move.complete = performance.now() - move.start;
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  (() => { ${click} })();`;

// The app tab on show, once its panel has content and differs from `before`.
const TAB_SHOWS = `
  const panel = document.querySelector(".app-tabpanel");
  const tab = panel && panel.childElementCount > 0 ? panel.dataset.tab : null;
  return tab !== null && tab !== before ? tab : null;`;

const move = (session, shows, click, args = []) => session.execute(move_script(shows, click), args);

/** Opens the app from the side bar (from elsewhere than its own screen). */
export const go_to_app = (session, name) =>
  move(
    session,
    `const current = document.querySelector(".side-app.current .side-app-name")?.textContent ?? null;
     const panel = document.querySelector(".app-tabpanel");
     return current === ${JSON.stringify(name)} && panel && panel.childElementCount > 0 ? panel.dataset.tab : null;`,
    `const found = [...document.querySelectorAll(".side-app-name")].find((each) => each.textContent === arguments[0]);
     found.click();`,
    [name],
  );

/** Clicks the section's strip tab ("tab-store"); the section shows one of its tabs. */
export const go_to_section = (session, section_id) =>
  move(session, TAB_SHOWS, "document.getElementById(arguments[0]).click();", [section_id]);

/** Clicks the shown section's view at `index`. */
export const go_to_view = (session, index) =>
  move(session, TAB_SHOWS, 'document.querySelectorAll(".section-views .section-view")[arguments[0]].click();', [index]);

/** Clicks the side bar's place (data-screen="settings"); shown once `selector` matches in the content. */
export const go_to_place = (session, place, selector) =>
  move(
    session,
    `return document.querySelector(".side-place[aria-current=page]")?.dataset.screen === ${JSON.stringify(place)} &&
       document.querySelector(${JSON.stringify(`#content ${selector}`)}) ? ${JSON.stringify(place)} : null;`,
    "document.querySelector(`.side-place[data-screen=${arguments[0]}]`).click();",
    [place],
  );

/** Clicks the shown screen's toolbar layout button named `label`; shown once `selector` matches. */
export const go_to_layout = (session, label, selector) =>
  move(
    session,
    `return document.querySelector(${JSON.stringify(`#content ${selector}`)}) ? ${JSON.stringify(label)} : null;`,
    `[...document.querySelectorAll("#content [role=toolbar] .seg-btn")].find((each) => each.textContent.trim() === arguments[0]).click();`,
    [label],
  );

/**
 * Waits until the last move's target showed; answers {name, drawn_ms}. `execute` runs a script in
 * the page with the caller's own time limit: the page may be busy for minutes after the click.
 */
export const move_drawn = (execute, limit_ms) =>
  wait_for(
    "the move's target to show",
    async () => {
      const shown = await execute("return window.__fq_move;");
      return shown.drawn === null ? undefined : { name: shown.name, drawn_ms: shown.drawn };
    },
    limit_ms,
    100,
  );

/** When the last move's target first showed without a loading placeholder (ms after the click), or null: not yet. */
export const move_complete = async (execute) => (await execute("return window.__fq_move.complete;")) ?? null;

/** The ids of the shown app's sections ("tab-release", ...), in the strip's order. */
export const section_ids = (session) =>
  session.execute('return [...document.querySelectorAll(".app-section-strip [role=tab]")].map((each) => each.id);');

/** The views of the shown section: each one's name as the page shows it, and whether it is shown. */
export const section_views = (session) =>
  session.execute(
    'return [...document.querySelectorAll(".section-views .section-view")].map((each) => ({ name: each.textContent.trim(), shown: each.getAttribute("aria-pressed") === "true" }));',
  );

const chosen_section = (session) =>
  session.execute('return document.querySelector(".app-section-strip [role=tab][aria-selected=true]")?.id ?? null;');

/**
 * Every tab of the shown app: each section, then each of its views that the section's click did
 * not show. `visit(move, clicked)` is called for every tab with `move`, the function that clicks
 * its way there, and the name of what it clicks (a section's id, a view's name); `visit` makes the
 * move and waits for what it needs. A section already chosen is not
 * clicked again: its tab is on show already. With `wanted` (a set of those names), only the sections
 * and views it names are walked: a view is reached only through a section that is wanted too.
 */
export async function each_tab(session, visit, wanted = null) {
  const walks = (name) => wanted === null || wanted.has(name);
  for (const section of await section_ids(session)) {
    const name = section.replace(/^tab-/, "");
    if (!walks(name)) continue;
    if ((await chosen_section(session)) !== section) await visit(() => go_to_section(session, section), name);
    await wait_for(`the section ${section}`, async () => ((await chosen_section(session)) === section ? true : undefined));
    const count = (await section_views(session)).length;
    for (let index = 0; index < count; index += 1) {
      // Asked afresh: the view on show when the walk came may be left by the time its turn comes.
      const view = (await section_views(session))[index];
      if (!view.shown && walks(view.name)) await visit(() => go_to_view(session, index), view.name);
    }
  }
}

// Reads every store once unless the page reads already: "Everything read" on the read line ends
// the wait; a page that reads nothing gets its read button pressed.
const READ_OR_PRESS = `
  const text = document.querySelector(".reader-text")?.textContent ?? "";
  if (text === "Everything read") return true;
  if (!text.startsWith("Reading ")) {
    const labels = ["Read the stores", "Refresh all"];
    [...document.querySelectorAll("button")].find((each) => labels.includes(each.textContent.trim()) && !each.disabled)?.click();
  }
  return false;`;

/**
 * Waits until the page has read every store, pressing its read button if it reads nothing; with a
 * caller's `execute`, as a page busy with big answers may be slow to answer while it reads.
 */
export const stores_read = (execute, limit_ms) =>
  wait_for("every store read", async () => ((await execute(READ_OR_PRESS)) ? true : undefined), limit_ms, 1_000);
