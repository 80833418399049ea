// The native confirmation on a laptop screen (run under Xvfb at 1366×768): a write whose dry run
// prints a reply of thousands of characters, once as words and once as one unbroken line, must
// still open a dialog inside the screen whose buttons take the keyboard and a real click. The
// writes are started from the page through the host's own command, so the test waits on the
// dialogs only, not on the reviews tab.
//
//   xvfb-run -a -s "-screen 0 1366x768x24" node tests/smoke/dialog_size_smoke.mjs \
//     --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import {
  answer_native_dialog,
  find_window,
  registered_folders,
  run_smoke,
  stop_cleanly,
  wait_for,
  window_geometry,
  xdotool,
} from "./program_harness.mjs";

const ACCEPT = ["Tab", "Return"];
const SEND_TITLE = "^Owner action: Send reply$";
const WORDS_REPLY = Array.from({ length: 380 }, (_, n) => `word${String(n).padStart(3, "0")}`).join(" ").slice(0, 3000);
const UNBROKEN_REPLY = "x".repeat(3000);
const draft_of = (review) => `.ferroquill/replies/apple-${review}.md`;

/** Starts a write from the page; its answer is fetched with `write_answer` once the dialog was answered. */
function start_write(session, project_id, method, args) {
  return session.execute(
    `const [method, projectId, args] = arguments;
     const answers = (window.__fq_writes ??= []);
     const n = answers.push(null) - 1;
     window.__FQ_HOST__.invoke("write_with_confirm", { method, projectId, args, job: null }).then(
       (value) => (answers[n] = { ok: true, value }),
       (value) => (answers[n] = { ok: false, value }));
     return n;`,
    [method, project_id, args],
  );
}

async function write_answer(session, n) {
  const answer = await wait_for(`the answer of write ${n}`, async () =>
    (await session.execute("return window.__fq_writes[arguments[0]];", [n])) ?? undefined,
  );
  assert.equal(answer.ok, true, JSON.stringify(answer.value));
  return answer.value;
}

/** One write through its native confirmation, taken with the keyboard; fails unless it was done. */
async function write_confirmed(session, program, project_id, method, args, title) {
  const n = await start_write(session, project_id, method, args);
  await answer_native_dialog(program, title, ACCEPT);
  assert.equal((await write_answer(session, n)).stage, "done", `${method} ${JSON.stringify(args)}`);
}

/** Waits for the send dialog and answers its place and size, checked against the whole screen. */
async function send_dialog_on_screen() {
  const dialog = await wait_for("the send dialog", async () => find_window(SEND_TITLE));
  const [screen_width, screen_height] = xdotool("getdisplaygeometry").trim().split(" ").map(Number);
  const shape = window_geometry(dialog);
  const seen = `dialog ${shape.WIDTH}×${shape.HEIGHT} at ${shape.X},${shape.Y} on a ${screen_width}×${screen_height} screen`;
  assert.ok(shape.X >= 0 && shape.Y >= 0, seen);
  assert.ok(shape.X + shape.WIDTH <= screen_width && shape.Y + shape.HEIGHT <= screen_height, seen);
  console.log(`  ${seen}`);
  return { dialog, shape };
}

await run_smoke("dialog_size", { limit_ms: 480_000, demo: true }, async ({ profile, step, start }) => {
  profile.env.FERROQUILL_SIM_STEP_MS = "0";
  const { program, session } = await start({ link_accounts: true });
  const star_run = (await registered_folders(session)).find((each) => each.name === "Star Run").id;

  step("two App Store reviews get approved replies of 3,000 characters: words, and one unbroken line");
  await write_confirmed(session, program, star_run, "reviews.draft", { days: 30 }, "^Apply: Make drafts$");
  for (const [review, text] of [["starrun-1001", WORDS_REPLY], ["starrun-1002", UNBROKEN_REPLY]]) {
    await write_confirmed(session, program, star_run, "reviews.reply", { file: draft_of(review), text }, "^Apply: Save draft$");
    await write_confirmed(session, program, star_run, "reviews.approve", { file: draft_of(review) }, "^Apply: Approve$");
  }

  step("sending the reply of words asks within the screen, and Return still declines");
  let n = await start_write(session, star_run, "owner.reply_send", { file: draft_of("starrun-1001") });
  const { dialog } = await send_dialog_on_screen();
  xdotool("windowfocus", "--sync", dialog);
  xdotool("key", "--clearmodifiers", "Return");
  await wait_for("the declined dialog to go", async () => (find_window(SEND_TITLE) ? undefined : true));
  assert.equal((await write_answer(session, n)).stage, "dialog");

  step("sending the unbroken line asks within the screen, and a real click on its OK button sends it");
  n = await start_write(session, star_run, "owner.reply_send", { file: draft_of("starrun-1002") });
  const { shape } = await send_dialog_on_screen();
  // The dialog's two buttons share its bottom edge, "Cancel" on the left, the OK button on the right.
  xdotool("mousemove", String(shape.X + Math.round((shape.WIDTH * 3) / 4)), String(shape.Y + shape.HEIGHT - 12), "click", "1");
  await wait_for("the taken dialog to go", async () => (find_window(SEND_TITLE) ? undefined : true));
  const sent = await write_answer(session, n);
  assert.equal(sent.stage, "done");
  assert.equal(sent.result.ok, true, JSON.stringify(sent.result));

  await stop_cleanly(program, session);
});
