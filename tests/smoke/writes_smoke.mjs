// Owner writes on the real program under Xvfb: Star Run of the demo workspace with the stand-in
// tool. Each write passes the page's dry-run preview and the program's native confirmation; what
// the tab shows afterwards comes from a fresh read of the tool, so a write that was declined must
// leave the store as it was and a confirmed one must show its change. Screenshots are kept in the
// build folder.
//
//   xvfb-run -a node tests/smoke/writes_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  READ_LIMIT_MS,
  answer_native_dialog,
  click_text,
  click_when_there,
  invoke_in_page,
  keep_screenshot,
  open_app_tab,
  read_all_stores,
  record_toasts,
  registered_folders,
  run_smoke,
  stop_cleanly,
  texts_of,
  wait_for,
  wait_for_toast,
} from "./program_harness.mjs";

const DECLINE = ["Escape"];
const ACCEPT = ["Tab", "Return"];
const REPLY = "Thanks for the report: the ice galaxy crash is fixed in 2.5.";

/** Takes a started write through the page's preview; the native question is answered with `keys`. */
async function confirm_write(session, program, dialog_title, keys) {
  await click_when_there(session, "[role=dialog] button", "Continue to confirm");
  await answer_native_dialog(program, dialog_title, keys);
}

async function write_through_dialogs(session, program, button, dialog_title, keys) {
  await click_when_there(session, "button", button);
  await confirm_write(session, program, dialog_title, keys);
}

const rollout_text = async (session) => (await texts_of(session, ".roll-now")).join(" | ");

/** The tool's own answer on the production track's newest release: what the store holds now. */
async function production_rollout(session, project_id) {
  const read = await invoke_in_page(session, "sidecar_call", { method: "play.status", projectId: project_id, params: { args: {} }, job: null });
  assert.equal(read.ok, true, JSON.stringify(read.value));
  const production = read.value.data.tracks.find((each) => each.track === "production");
  const newest = production.releases.find((each) => each.name === "2.5.0");
  return { status: newest.status, fraction: newest.userFraction ?? null };
}

await run_smoke("writes", { limit_ms: 480_000, demo: true }, async ({ options, profile, step, start }) => {
  // The stand-in paces its output lines like a network tool; the test needs no pace.
  profile.env.FERROQUILL_SIM_STEP_MS = "0";
  const { program, session } = await start({ link_accounts: true });
  const star_run = (await registered_folders(session)).find((each) => each.name === "Star Run").id;
  const rollout_before = await production_rollout(session, star_run);
  assert.equal(rollout_before.fraction, 0.2);

  step("Star Run's releases tab shows its Google Play rollout at 20 %");
  await open_app_tab(session, "Star Run", "Release", "releases");
  await read_all_stores(session);
  await wait_for("the rollout control", async () => ((await rollout_text(session)) === "Rollout 20 %" ? true : undefined));

  step("raising it to 50 % through the preview and the native confirmation shows 50 % after the re-read");
  // A toast closes after a few seconds, while the re-read after a write may take much longer:
  // the page keeps what its toasts said from before each write.
  let toasts = await record_toasts(session);
  await write_through_dialogs(session, program, "Raise to 50 %", "^Owner action: Staged rollout$", ACCEPT);
  await wait_for("the raised rollout", async () => ((await rollout_text(session)) === "Rollout 50 %" ? true : undefined));
  await wait_for_toast(session, "Rollout updated", toasts);
  // At 50 % no step is left to raise to.
  assert.equal(await click_text(session, "button", "Raise to 50 %"), false);

  step("a halt declined in the native dialog sends nothing");
  toasts = await record_toasts(session);
  await write_through_dialogs(session, program, "Halt", "^Owner action: Staged rollout$", DECLINE);
  await wait_for_toast(session, "Not applied", toasts);
  assert.deepEqual(await production_rollout(session, star_run), { ...rollout_before, fraction: 0.5 });
  await read_all_stores(session);
  assert.equal(await rollout_text(session), "Rollout 50 %");
  assert.deepEqual(await texts_of(session, ".roll-control button"), ["Halt", "Everyone (100 %)"]);

  step("the same halt accepted stops the rollout, and the tab offers Resume after the re-read");
  toasts = await record_toasts(session);
  await write_through_dialogs(session, program, "Halt", "^Owner action: Staged rollout$", ACCEPT);
  await wait_for("the halted rollout", async () => {
    const buttons = await texts_of(session, ".roll-control button");
    return buttons.includes("Resume") && !buttons.includes("Halt") ? true : undefined;
  });
  await wait_for_toast(session, "Rollout halted", toasts);
  assert.deepEqual(await production_rollout(session, star_run), { status: "halted", fraction: 0.5 });
  await keep_screenshot(session, join(options.artifacts, "writes-releases.png"));

  step("a review reply is drafted, saved, approved and sent, each through its native confirmation");
  await open_app_tab(session, "Star Run", "Players", "reviews");
  // Automatic reading may have read the reviews already; otherwise the empty state offers the read.
  await click_text(session, "button", "Read reviews");
  await click_when_there(session, ".rv-card-title", "Crashes on level 40", READ_LIMIT_MS);
  await write_through_dialogs(session, program, "Make drafts", "^Apply: Make drafts$", ACCEPT);
  // The editor starts from the tool's draft once the drafts are read again.
  // The editor takes the tool's draft when it appears, a moment after its first paint: the
  // edit is made again until the save button takes it.
  await wait_for("the edited draft and its save button", async () => {
    const saving = await session.execute(
      `const field = document.querySelector(".rv-draft-form textarea");
       if (!field) return false;
       if (field.value !== arguments[0]) {
         field.value = arguments[0];
         field.dispatchEvent(new Event("input", { bubbles: true }));
         return false;
       }
       const save = [...document.querySelectorAll(".rv-draft-form button")].find((each) => each.textContent.trim() === "Save draft");
       if (!save || save.disabled) return false;
       save.click();
       return true;`,
      [REPLY],
    );
    return saving ? true : undefined;
  });
  await confirm_write(session, program, "^Apply: Save draft$", ACCEPT);
  await write_through_dialogs(session, program, "Approve", "^Apply: Approve$", ACCEPT);
  await write_through_dialogs(session, program, "Send reply", "^Owner action: Send reply$", ACCEPT);

  step("after the re-read the review shows as answered with the reply on the store");
  const selected_card = '.rv-card[aria-selected="true"]';
  await wait_for("the answered review", async () => {
    const chips = await texts_of(session, `${selected_card} .rv-card-head .chip`);
    return chips.includes("Answered") ? true : undefined;
  });
  assert.deepEqual(await texts_of(session, `${selected_card} .rv-card-title`), ["Crashes on level 40"]);
  assert.deepEqual(await texts_of(session, ".rv-store-reply p"), [REPLY]);
  await keep_screenshot(session, join(options.artifacts, "writes-reviews.png"));

  await stop_cleanly(program, session);
});
