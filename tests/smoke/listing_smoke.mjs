// The listing editor on the real program under Xvfb: an App Store subtitle of Star Run typed,
// saved into the demo app folder's listing file through the native confirmation (checked on
// disk), then pushed to the App Store through the dry run and the native confirmation.
//
//   xvfb-run -a node tests/smoke/listing_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import {
  READ_LIMIT_MS,
  WAIT_LIMIT_MS,
  answer_native_dialog,
  click_text,
  keep_screenshot,
  record_toasts,
  run_smoke,
  stop_cleanly,
  wait_for,
  wait_for_toast,
} from "./program_harness.mjs";

const SUBTITLE = "Run the stars, smoke";
const CONFIRM = ["Tab", "Return"];

const present = (session, selector) => session.execute(`return document.querySelector(arguments[0]) !== null;`, [selector]);
// What a user's typing does to a field: its value, then the input event the page listens to.
const type_into = (session, selector, text) =>
  session.execute(
    `const field = document.querySelector(arguments[0]);
     field.focus();
     field.value = arguments[1];
     field.dispatchEvent(new Event("input", { bubbles: true }));`,
    [selector, text],
  );
const page_has_text = (session, text) => session.execute(`return document.body.textContent.includes(arguments[0]);`, [text]);
const until = (what, probe, limit_ms = WAIT_LIMIT_MS) => wait_for(what, async () => ((await probe()) ? true : undefined), limit_ms, 250);

/** The text of one field in one language section of a listing file. */
function listing_field(file, code, field) {
  const section = readFileSync(file, "utf8").split(/^## /m).find((each) => each.startsWith(`${code}\n`)) ?? "";
  const match = section.match(new RegExp(`^### ${field}\\n([^\\n]*)`, "m"));
  return match ? match[1] : null;
}

await run_smoke("listing", { limit_ms: 480_000, demo: true }, async ({ options, profile, step, start }) => {
  const folder = join(profile.root, "demo", "apps", "star-run");
  const { program, session } = await start();

  step("Star Run's listings open from the side bar and the store page section");
  await until("Star Run in the side bar", () => click_text(session, ".side-app-name", "Star Run"));
  await until("the store page section", () => click_text(session, ".app-section-strip [role=tab] .tab-label", "Store page"));
  await until("the listing editor", () => present(session, ".ls-editor .ls-lang"));
  await click_text(session, ".ls-lang", "en-US");
  await until("the App Store subtitle", () => present(session, "#ed-listing-apple-en-US-subtitle"));

  step("a typed subtitle is saved into the folder's listing file after the native confirmation");
  await type_into(session, "#ed-listing-apple-en-US-subtitle", SUBTITLE);
  await until("the pending edit", () => page_has_text(session, "1 unsaved change"));
  await until("the review", () => click_text(session, ".ed-save button", "Review and save"));
  await until("the plan", () => click_text(session, ".ed-plan button", "Save to the app folder"));
  await answer_native_dialog(program, "^Apply: Save to the app folder$", CONFIRM);
  await until("the saved state", () => page_has_text(session, "No unsaved changes"));
  assert.equal(listing_field(join(folder, "store", "appstore.md"), "en-US", "subtitle"), SUBTITLE);

  step("the saved text goes to the App Store: dry run in the page, then the native confirmation");
  await type_into(session, "#ls-apple-version", "2.6.0");
  await until("the push preview", () => click_text(session, ".ed-push[data-method='apple.listing'] button", "App Store 2.6.0: preview"));
  await until("the dry run of the push", () => click_text(session, ".ed-preview button", "Apply to the store"), READ_LIMIT_MS);
  await until("the write preview", () => click_text(session, "button", "Continue to confirm"));
  // The toast closes after a few seconds, sooner than a busy machine may let the test look.
  const toasts = await record_toasts(session);
  await answer_native_dialog(program, "^Apply: App Store listing$", CONFIRM);
  await wait_for_toast(session, "App Store version and text updated", toasts);

  await keep_screenshot(session, join(options.artifacts, "listing-window.png"));
  await stop_cleanly(program, session);
});
