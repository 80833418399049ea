// Elements of an answer's lists that are nothing the view reads are counted and said: a list of
// junk never passes for a list with nothing in it, as the reviews of an app all answered.
import { describe, expect, it } from "vitest";
import type { TabId } from "../src/lib/app_tabs";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { calls_settled } from "./support/browser";
import { damage } from "./support/damaged_answers";
import { folder_editable } from "./support/folder_editable";
import { use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";
import { turned } from "./support/turned_answers";

const suite = use_page_suite();

const JUNK = [1, "x", null];

describe("the reviews tab over answers of junk elements", () => {
  const target = () => app_id(suite.fixture, "star-run", "folder");

  it.each<{ method: string }>([{ method: "reviews.list" }, { method: "reviews.drafts" }])(
    "$method of nothing but junk reads as unusable, never as all reviews answered",
    async ({ method }) => {
      const page = await open_app_tab(suite, { appId: target(), tab: "reviews", edit_host: turned(target(), (name) => name === method, () => JUNK) });
      await calls_settled(suite.session!);
      await page.waitForSelector(".app-tabpanel .read-unusable");
      expect(await page.locator(".app-tabpanel").innerText()).not.toContain("All reviews answered");
    },
  );

  it("reviews beside junk are drawn, and the junk is counted", async () => {
    const edit_host = turned(target(), (name) => name === "reviews.list", (data) => [...(data as unknown[]), ...JUNK]);
    const page = await open_app_tab(suite, { appId: target(), tab: "reviews", edit_host });
    await expect.poll(() => page.locator(".app-tabpanel .read-left-out").innerText()).toContain("3 entries of the answer");
    expect(await page.locator(".app-tabpanel").innerText()).toContain("8 reviews");
  });
});

// Each tab that reads lists says that its answers held elements it left out, and none says so of
// whole answers.
const LIST_TABS: readonly TabId[] = ["releases", "testflight", "listings", "art", "appinfo", "catalog", "prices", "reviews", "games", "health", "growth", "checks"];

it.each<{ answers: string; junk: boolean; saying: readonly TabId[] }>([
  { answers: "lists ending in junk", junk: true, saying: LIST_TABS },
  { answers: "whole answers", junk: false, saying: [] },
])("over $answers, the tabs that say elements were left out", async ({ junk, saying }) => {
  const target = app_id(suite.fixture, "star-run", "folder");
  const edit_host = (host: ScriptedHostConfig) => {
    host.keyed?.["sidecar_call"]?.entries.push({ match: [target, "project.editable"], outcome: { value: folder_editable(suite.fixture, target) } });
    if (junk) turned(target, (method) => !method.startsWith("portfolio."), (data) => damage(data, "junk"))(host);
  };
  const page = await open_app_tab(suite, { appId: target, tab: "releases", edit_host });
  const said: TabId[] = [];
  for (const tab of LIST_TABS) {
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
    await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`);
    await calls_settled(suite.session!);
    if ((await page.locator(".app-tabpanel .read-left-out").count()) > 0) said.push(tab);
  }
  expect(said).toEqual(saying);
  expect(await page.locator(".crash-msg").count()).toBe(0);
}, 180_000);
