import { describe, expect, it } from "vitest";
import { initial_state, type DataState } from "../../src/data/data_state";
import { app_of_entry, icon_of } from "../../src/data/service_lookups";
import { APPLE, app_list, folder, ios_app } from "../support/app_list_inputs";

function state_with(icons: DataState["icons"] = {}): DataState {
  const apps = app_list({ folders: [folder("f1")], apps: { [APPLE]: [ios_app("11", "com.store.only", "Only", "store.png")] } });
  return { ...initial_state(0), apps, icons };
}

describe("the app of a portfolio entry", () => {
  const state = state_with();
  const store_only = state.apps.find((app) => app.project === null)!;

  // A folder's entry names its path; its id is the folder app's target, and must not match it.
  it.each([
    ["a folder by its path", "/home/dev/apps/f1", "f1"],
    ["a store-only app by its target", store_only.target, store_only.key],
    ["no app for a folder's id", "f1", undefined],
    ["no app for an unknown path", "/home/dev/apps/gone", undefined],
  ])("finds %s", (_case, project, key) => {
    expect(app_of_entry(state, { project })?.key).toBe(key);
  });
});

describe("the icon of an app", () => {
  it.each([
    ["the folder's icon once loaded", { f1: "data:folder" }, "data:folder"],
    ["nothing while the folder's icon loads", { f1: null }, null],
  ])("shows %s", (_case, icons, shown) => {
    const state = state_with(icons);
    expect(icon_of(state, state.apps.find((app) => app.project !== null)!)).toBe(shown);
  });

  it("shows the store's icon for an app without a folder", () => {
    const state = state_with({ f1: "data:folder" });
    expect(icon_of(state, state.apps.find((app) => app.project === null)!)).toBe("store.png");
  });
});
