// The first start on the real program under Xvfb: an empty workspace (no app folders, no store
// keys), where the welcome guide creates a studio, adds an app folder and a Google Play key
// through the native file dialogs, links the key to the folder, and the portfolio then reads and
// shows the app through the stand-in tool. A screenshot is kept in the build folder.
//
//   xvfb-run -a node tests/smoke/welcome_smoke.mjs --program PATH --driver PATH --artifacts FOLDER
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import { join } from "node:path";
import {
  choose_in_file_dialog,
  click_text,
  invoke_in_page,
  keep_screenshot,
  read_all_stores,
  registered_folders,
  run_smoke,
  stop_cleanly,
  texts_of,
  wait_for,
} from "./program_harness.mjs";

const STUDIO = "Smoke Studio";
const PLAY_LABEL = "Smoke Play";
const DEMO = new URL("../../examples/demo/", import.meta.url).pathname;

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

await run_smoke("welcome", { limit_ms: 480_000 }, async ({ options, profile, step, start }) => {
  // An app folder and a store key of the user's own, outside any workspace the program knows.
  const app_folder = join(profile.root, "apps", "star-run");
  cpSync(join(DEMO, "apps", "star-run"), app_folder, { recursive: true });
  const key_file = join(profile.root, "keys", "play-service-account.json");
  cpSync(join(DEMO, "credentials", "demo-play", "play-service-account.json"), key_file);

  const { program, session } = await start();

  step("the guide opens on an empty workspace");
  await wait_for("the welcome guide", async () => ((await texts_of(session, ".wz")).length === 1 ? true : undefined));
  await guide_click(session, "Next");

  step("it creates a studio, which becomes the chosen one");
  await wait_for("the studio name field", async () => ((await fill(session, "For example: Example Games", STUDIO)) ? true : undefined));
  await guide_click(session, "Create studio");
  await wait_for("the new studio", async () => ((await guide_text(session)).includes(STUDIO) ? true : undefined));
  await guide_click(session, "Next");

  step("it adds the app folder chosen in the native folder dialog");
  await guide_click(session, "Add app folder");
  await choose_in_file_dialog(program, "^Add an app folder", `${app_folder}/`);
  await wait_for("the added folder", async () => ((await guide_text(session)).includes("Star Run") ? true : undefined));
  await guide_click(session, "Next");

  step("it adds the Google Play key chosen in the native file dialog, into the studio");
  assert.match(await guide_text(session), new RegExp(`New keys go into ${STUDIO}\\.`));
  await wait_for("the key label field", async () => ((await fill(session, "Studio Play account", PLAY_LABEL)) ? true : undefined));
  await guide_click(session, "Choose the JSON key");
  await choose_in_file_dialog(program, "^Google Play service account key", key_file);
  const accounts = await wait_for("the new account", async () => {
    const listed = await invoke_in_page(session, "accounts_list");
    return listed.ok && listed.value.length === 1 ? listed.value : undefined;
  });
  const workspace = await invoke_in_page(session, "workspace_get");
  const studio = (workspace.value?.studios ?? []).find((each) => each.name === STUDIO);
  assert.ok(studio, JSON.stringify(workspace.value));
  assert.deepEqual([accounts[0].kind, accounts[0].label, accounts[0].studio], ["play", PLAY_LABEL, studio.id]);

  step("the folder is linked to the key in the guide's own choice");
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
    const folders = await registered_folders(session);
    const folder = folders.find((each) => each.name === "Star Run");
    return folder && JSON.stringify(folders).includes(accounts[0].id) ? true : undefined;
  });
  await guide_click(session, "Skip for now");
  await wait_for("the guide to close", async () => ((await texts_of(session, ".wz")).length === 0 ? true : undefined));

  step("the portfolio lists the app and reads it through the new key");
  await wait_for("Star Run in the side bar", async () => ((await texts_of(session, ".side-app-name")).includes("Star Run") ? true : undefined));
  await read_all_stores(session);
  await keep_screenshot(session, join(options.artifacts, "welcome-portfolio.png"));
  const state = await session.execute(
    `const row = [...document.querySelectorAll(".side-app")].find((each) => each.querySelector(".side-app-name")?.textContent === "Star Run");
     return row?.querySelector(".side-app-state")?.textContent ?? "";`,
  );
  assert.doesNotMatch(state, /not read yet/i, "Star Run shows its store state");

  await stop_cleanly(program, session);
});
