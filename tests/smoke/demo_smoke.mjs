// The first start of `make run` on a fresh profile: the demo workspace set up as `make run` sets it
// up (its app folders linked to the demo store accounts), and nothing pressed. The first automatic
// read alone fills the portfolio: every demo app on a store shows its versions, the rollout shows
// its share, and no linked app says a store could not be read. A screenshot is kept.
//
//   xvfb-run -a node tests/smoke/demo_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import { READ_LIMIT_MS, keep_screenshot, run_smoke, stop_cleanly, use_demo_workspace, wait_for } from "./program_harness.mjs";

// The demo's app folders that are on a store; Orbit Golf's folder is missing on purpose.
const LINKED_APPS = ["Star Run", "Pocket Ledger", "Tide Notes"];
// A newcomer's portfolio fills within a minute on a quiet machine; the time it took is printed,
// while the test itself waits as long as a busy machine needs.

/** Per card of the portfolio: the app's name and the value of each store track it draws. */
const portfolio_cards = (session) =>
  session.execute(
    `return [...document.querySelectorAll(".pf-card")].map((card) => ({
       name: card.getAttribute("aria-label") ?? "",
       tracks: [...card.querySelectorAll(".pipe-track:not(.off) .pipe-value")].map((value) => value.textContent ?? ""),
     }));`,
  );

const counter_text = (session, id) =>
  session.execute(`return document.querySelector('[data-counter="${id}"]')?.textContent ?? "";`);

const VERSION = /\d+\.\d+(\.\d+)?/;

await run_smoke("demo", { limit_ms: 480_000 }, async ({ options, profile, step, start }) => {
  use_demo_workspace(profile, { linked: true });
  const { program, session } = await start();

  step("the first automatic read shows every linked app's versions and the rollout's share");
  await wait_for(
    "versions on every linked app's card and a rollout share",
    async () => {
      const cards = await portfolio_cards(session);
      const versioned = LINKED_APPS.every((name) => cards.find((card) => card.name === name)?.tracks.some((value) => VERSION.test(value)));
      const rolling = /\d+\s?%/.test(await counter_text(session, "rolling"));
      return versioned && rolling ? true : undefined;
    },
    READ_LIMIT_MS,
    250,
  );
  console.log(`- the portfolio filled ${((Date.now() - program.started_at) / 1000).toFixed(1)} s after the start`);
  await wait_for(
    "the read line's end",
    async () => ((await session.execute('return document.querySelector(".reader-text")?.textContent ?? "";')) === "Everything read" ? true : undefined),
    READ_LIMIT_MS,
    250,
  );
  // Kept before the checks, so a failing run leaves what it saw.
  await keep_screenshot(session, join(options.artifacts, "demo-window.png"));

  const live = await counter_text(session, "live");
  const counted = Number(/Live versions\s*(\d+)/.exec(live)?.[1] ?? 0);
  assert.ok(counted >= LINKED_APPS.length, `at least one live version per linked app: ${live}`);

  step("no linked app says that a store could not be read");
  const shown = await session.execute("return document.body.innerText;");
  const unreadable = shown.split("\n").filter((line) => /could not be read/i.test(line));
  assert.deepEqual(unreadable, [], "no store read failed");

  await stop_cleanly(program, session);
});
