// The first start on the real program under Xvfb: an empty workspace (no app folders, no store
// keys), where the welcome guide creates a studio, adds an app folder and a Google Play key
// through the native file dialogs, links the key to the folder, and the portfolio then reads and
// shows the app through the stand-in tool. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/welcome_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { cpSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import {
  choose_in_file_dialog,
  click_text,
  connect_driver,
  invoke_in_page,
  limit_run,
  make_profile,
  start_program,
  stop_all,
  stop_program,
  texts_of,
  wait_for,
  wait_for_boot,
} from "./program_harness.mjs";

const OVERALL_LIMIT_MS = 200_000;
const STUDIO = "Smoke Studio";
const PLAY_LABEL = "Smoke Play";

const { values: options } = parseArgs({
  options: { program: { type: "string" }, driver: { type: "string" }, artifacts: { type: "string" } },
});
for (const name of ["program", "driver", "artifacts"]) {
  if (!options[name]) throw new Error(`--${name} is required`);
}
mkdirSync(options.artifacts, { recursive: true });

const profile = make_profile();
const demo = new URL("../../examples/demo/", import.meta.url).pathname;
const app_folder = join(profile.root, "apps", "star-run");
cpSync(join(demo, "apps", "star-run"), app_folder, { recursive: true });
const key_file = join(profile.root, "keys", "play-service-account.json");
cpSync(join(demo, "credentials", "demo-play", "play-service-account.json"), key_file);

const overall = limit_run("welcome smoke test", OVERALL_LIMIT_MS);

const guide_click = (session, text) =>
  wait_for(`the guide's ${text}`, async () => ((await click_text(session, ".wz button", text)) ? true : undefined));
const guide_text = async (session) => (await texts_of(session, ".wz")).join("\n");

/** Types into the guide's field with that placeholder as the page sees typing. */
const fill = (session, placeholder, value) =>
  session.execute(
    `const field = document.querySelector(\`.wz input[placeholder="\${arguments[0]}"]\`);
     if (!field) return false;
     field.value = arguments[1];
     field.dispatchEvent(new Event("input", { bubbles: true }));
     return true;`,
    [placeholder, value],
  );

let program;
try {
  program = await start_program(options.program, profile, []);
  const session = await connect_driver(options.driver, program);
  await wait_for_boot(session);

  console.log("- the guide opens on an empty workspace");
  await wait_for("the welcome guide", async () => ((await texts_of(session, ".wz")).length === 1 ? true : undefined));
  await guide_click(session, "Next");

  console.log("- it creates a studio, which becomes the chosen one");
  await wait_for("the studio name field", async () => ((await fill(session, "For example: Example Games", STUDIO)) ? true : undefined));
  await guide_click(session, "Create studio");
  await wait_for("the new studio", async () => ((await guide_text(session)).includes(STUDIO) ? true : undefined));
  await guide_click(session, "Next");

  console.log("- it adds the app folder chosen in the native folder dialog");
  await guide_click(session, "Add app folder");
  await choose_in_file_dialog(program, "^Add an app folder", `${app_folder}/`);
  await wait_for("the added folder", async () => ((await guide_text(session)).includes("Star Run") ? true : undefined), 30_000);
  await guide_click(session, "Next");

  console.log("- it adds the Google Play key chosen in the native file dialog, into the studio");
  assert.match(await guide_text(session), new RegExp(`New keys go into ${STUDIO}\\.`));
  await wait_for("the key label field", async () => ((await fill(session, "Studio Play account", PLAY_LABEL)) ? true : undefined));
  await guide_click(session, "Choose the JSON key");
  await choose_in_file_dialog(program, "^Google Play service account key", key_file);
  const accounts = await wait_for("the new account", async () => {
    const listed = await invoke_in_page(session, "accounts_list");
    return listed.ok && listed.value.length === 1 ? listed.value : undefined;
  }, 30_000);
  const workspace = await invoke_in_page(session, "workspace_get");
  const studio = (workspace.value?.studios ?? []).find((each) => each.name === STUDIO);
  assert.ok(studio, JSON.stringify(workspace.value));
  assert.deepEqual([accounts[0].kind, accounts[0].label, accounts[0].studio], ["play", PLAY_LABEL, studio.id]);

  console.log("- the folder is linked to the key in the guide's own choice");
  const select = '.wz select[aria-label="Google Play account for Star Run"]';
  await wait_for("the account choice", async () =>
    (await session.execute(
      `const choice = document.querySelector(arguments[0]);
       const option = choice && [...choice.options].find((each) => each.textContent.trim() === arguments[1]);
       if (!option) return false;
       choice.value = option.value;
       choice.dispatchEvent(new Event("change", { bubbles: true }));
       return true;`,
      [select, PLAY_LABEL],
    ))
      ? true
      : undefined,
  );
  await wait_for("the linked folder", async () => {
    const folders = await invoke_in_page(session, "projects_list");
    const folder = (folders.value ?? []).map((each) => each.project ?? each).find((each) => each.name === "Star Run");
    return folder && JSON.stringify(folders.value).includes(accounts[0].id) ? true : undefined;
  }, 30_000);
  await guide_click(session, "Skip for now");
  await wait_for("the guide to close", async () => ((await texts_of(session, ".wz")).length === 0 ? true : undefined));

  console.log("- the portfolio lists the app and reads it through the new key");
  await wait_for("Star Run in the side bar", async () => ((await texts_of(session, ".side-app-name")).includes("Star Run") ? true : undefined));
  await wait_for("a read button", async () =>
    (await click_text(session, "button", "Read the stores")) || (await click_text(session, "button", "Refresh all")) ? true : undefined,
  );
  await wait_for(
    "the read line's end",
    async () => ((await session.execute('return document.querySelector(".reader-text")?.textContent ?? "";')) === "Everything read" ? true : undefined),
    60_000,
    250,
  );
  writeFileSync(join(options.artifacts, "welcome-portfolio.png"), await session.screenshot());
  const state = await session.execute(
    `const row = [...document.querySelectorAll(".side-app")].find((each) => each.querySelector(".side-app-name")?.textContent === "Star Run");
     return row?.querySelector(".side-app-state")?.textContent ?? "";`,
  );
  assert.doesNotMatch(state, /not read yet/i, "Star Run shows its store state");

  await session.close();
  const ended = await stop_program(program);
  assert.equal(ended.code, 0, program.output());
  console.log("welcome smoke test passed");
} catch (error) {
  if (program) console.error(program.output());
  throw error;
} finally {
  clearTimeout(overall);
  stop_all();
  profile.remove();
}
