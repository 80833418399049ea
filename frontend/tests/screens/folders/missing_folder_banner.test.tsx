// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DataContext, type ToastRecord } from "../../../src/data/data_context";
import type { DataValue } from "../../../src/data/data_provider";
import type { ProjectView } from "../../../src/host/host_records";
import { MissingFolderBanner } from "../../../src/screens/folders/MissingFolderBanner";
import { NavCtx, type Nav } from "../../../src/shell/nav_context";
import type { ScreenRoute } from "../../../src/shell/route";
import { folder } from "../../support/app_list_inputs";
import { install_answering_host, type AnsweringHost } from "../../support/answering_host";

const ORBIT: ProjectView = { ...folder("orbit"), name: "Orbit Golf", path: "/home/dev/games/orbit-golf", missing: true };

let mount: HTMLElement;
let host: AnsweringHost;
let toasts: ToastRecord[];
let reloads: number;
let routes: ScreenRoute[];

beforeEach(() => {
  host = install_answering_host();
  toasts = [];
  reloads = 0;
  routes = [];
  const data = {
    info: { home: "/home/dev/" },
    reload: () => {
      reloads += 1;
      return Promise.resolve();
    },
    toast: (record: ToastRecord) => {
      toasts.push(record);
      return "t";
    },
  } as unknown as DataValue;
  const nav: Nav = { route: { screen: "app", appId: ORBIT.id, tab: "releases" }, go: (route) => void routes.push(route), openPalette: () => {}, openWelcome: () => {} };
  mount = document.createElement("div");
  document.body.append(mount);
  render(
    <DataContext.Provider value={data}>
      <NavCtx.Provider value={nav}>
        <MissingFolderBanner folder={ORBIT} />
      </NavCtx.Provider>
    </DataContext.Provider>,
    mount,
  );
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

const button = (text: string) => [...mount.querySelectorAll("button")].find((element) => element.textContent === text)!;

async function press(text: string): Promise<void> {
  await act(async () => {
    button(text).click();
    for (let turn = 0; turn < 5; turn++) await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

const failing = (message: string) => () => {
  throw { code: -1, message };
};

describe("the missing-folder banner", () => {
  it("says where the folder was, with the home folder shortened", () => {
    expect(mount.querySelector(".notice")?.textContent).toContain(
      "Folder not found. ferroquill cannot find this app folder at ~/games/orbit-golf. It may have been moved",
    );
    expect(button("Locate…").title).toBe("Pick the folder that now holds this app's ferroquill.config.ts");
  });

  it.each<[string, string, Record<string, (args: Record<string, unknown>) => unknown>, Partial<ToastRecord>[], number, ScreenRoute[]]>([
    ["a located folder reloads the lists", "Locate…", { project_locate: () => ({ ...ORBIT, missing: false }) }, [{ kind: "ok", title: "Orbit Golf found" }], 1, []],
    ["a closed dialog says nothing", "Locate…", {}, [], 0, []],
    [
      "a folder the host refuses",
      "Locate…",
      { project_locate: failing("no ferroquill.config.ts there") },
      [{ kind: "bad", title: "Could not use that folder", detail: "no ferroquill.config.ts there" }],
      0,
      [],
    ],
    [
      "a removed folder reloads, then leaves for the portfolio",
      "Remove from list",
      {},
      [{ kind: "ok", title: "Orbit Golf removed from the list" }],
      1,
      [{ screen: "portfolio" }],
    ],
    ["a failed removal stays", "Remove from list", { project_remove: failing("disk full") }, [{ kind: "bad", title: "Not saved", detail: "disk full" }], 0, []],
  ])("%s", async (_case, label, answers, expected_toasts, expected_reloads, expected_routes) => {
    for (const [name, handler] of Object.entries(answers)) host.on(name, handler);
    await press(label);
    const command = label === "Locate…" ? "project_locate" : "project_remove";
    expect(host.calls.filter((call) => call.name === command).map((call) => call.args)).toEqual([{ id: ORBIT.id }]);
    expect(toasts).toEqual(expected_toasts.map((toast) => expect.objectContaining(toast)));
    expect([reloads, routes]).toEqual([expected_reloads, expected_routes]);
    expect(button(label).disabled).toBe(false);
  });
});
