// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DataProvider, useDataValue, type DataValue } from "../../src/data/data_provider";
import { ImportAppsButton, RefreshAllButton } from "../../src/ui/ReadButtons";
import { APPLE, DEFAULT_ACCOUNTS } from "../support/app_list_inputs";
import { install_answering_host, type AnsweringHost } from "../support/answering_host";
import { settings_with, startup_answers, workspace_folders } from "../support/data_workspace";

let mount: HTMLElement;
let host: AnsweringHost;
let data: DataValue;

function Probe() {
  data = useDataValue();
  return null;
}

async function settle(): Promise<void> {
  await act(async () => {
    for (let turn = 0; turn < 5; turn++) await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

beforeEach(async () => {
  host = install_answering_host(startup_answers(workspace_folders(1), settings_with({ autoRead: false, everyMinutes: 0 })));
  mount = document.createElement("div");
  document.body.append(mount);
  render(h(DataProvider, null, h(Probe, null), h(RefreshAllButton, null), h(ImportAppsButton, null)), mount);
  await settle();
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

const button = (text: string) => [...mount.querySelectorAll("button")].find((element) => element.textContent === text)!;

describe("the read buttons", () => {
  it("say the read everything button joins a read in progress until it ends", async () => {
    let finish!: (answer: unknown) => void;
    host.on("portfolio_status", (args) => (args["live"] ? new Promise((resolve) => (finish = resolve)) : { apps: [], at: "" }));
    const refresh = button("Refresh all");
    expect(refresh.title).toBe("Read everything of every app again now (read-only, inside the stores' limits)");
    await act(() => refresh.click());
    await settle();
    expect([refresh.disabled, refresh.title, refresh.querySelector(".read-spin") !== null]).toEqual([
      true,
      "Already reading: this joins the read in progress",
      true,
    ]);
    finish({ apps: [], at: "2026-12-14T10:00:00Z" });
    // The app's own reads follow, a quarter second apart per store account.
    for (let waited = 0; refresh.disabled && waited < 8000; waited += 100) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      await settle();
    }
    expect(refresh.disabled).toBe(false);
  });

  it("disable the import once the only account is gone", async () => {
    host.on("accounts_list", () => DEFAULT_ACCOUNTS.filter(({ id }) => id === APPLE));
    await act(() => data.reload());
    expect(button("Import apps").disabled).toBe(false);
    host.on("accounts_list", () => []);
    await act(() => data.reload());
    expect(button("Import apps").disabled).toBe(true);
  });

  it("fail outside the provider with the provider's name", () => {
    expect(() => render(h(RefreshAllButton, null), document.createElement("div"))).toThrow("useData outside DataProvider");
  });
});
