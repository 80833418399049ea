// @vitest-environment happy-dom
// The provider's value changes with the data it carries only: the reading line's progress and the
// toasts change several times a second while reads and jobs run, and every screen that shows the
// data (side bar, portfolio, cards) would be drawn again with each step.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DataProvider, useDataValue } from "../../src/data/data_provider";
import { DataService } from "../../src/data/data_service";
import { FRAMELESS_WAIT_MS } from "../../src/lib/after_next_frame";
import { ReaderLine } from "../../src/shell/ReaderLine";
import { ToastStack } from "../../src/shell/ToastStack";
import { held, install_answering_host, memory_storage, type AnsweringHost } from "../support/answering_host";
import { settings_with, startup_answers, workspace_folders } from "../support/data_workspace";
import { fake_clock, type FakeClock } from "../support/fake_clock";

const READS = 4;

let clock: FakeClock;
let host: AnsweringHost;
let service: DataService;
let mount: HTMLElement;
let data_renders: number;

/** Shows the apps only, as the side bar and the portfolio do; counts its renders. */
function AppCount() {
  const { apps } = useDataValue();
  data_renders += 1;
  return <p class="app-count">{apps.length}</p>;
}

beforeEach(async () => {
  clock = fake_clock({ start: Date.parse("2026-12-14T10:00:00Z") });
  host = install_answering_host(startup_answers(workspace_folders(READS), settings_with({ autoRead: false, everyMinutes: 0 })));
  service = new DataService({ clock, storage: memory_storage() });
  data_renders = 0;
  mount = document.createElement("div");
  document.body.append(mount);
  await act(async () => {
    render(
      <DataProvider service={service}>
        <ReaderLine />
        <ToastStack />
        <AppCount />
      </DataProvider>,
      mount,
    );
  });
  // The provider starts its service once drawn; the start-up loads answer at once. The folders'
  // icons are asked for after the first frame, which may come before or after the next turn; past
  // the frameless wait they have been asked for either way.
  await step(() => {}, FRAMELESS_WAIT_MS);
  expect(Object.keys(service.store.state().icons)).toHaveLength(READS);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

const text_of = (selector: string) => mount.querySelector(selector)?.textContent ?? null;

async function step(change: () => void, ms = 0): Promise<void> {
  await act(async () => {
    change();
    await clock.advance(ms);
  });
}

describe("the data provider", () => {
  it("lets the reading line follow every read without drawing the data's screens again", async () => {
    expect(text_of(".app-count")).toBe(String(READS));
    const answers = Array.from({ length: READS }, () => held<unknown>());
    let asked = 0;
    host.on("sidecar_call", () => answers[asked++]!.promise);
    const drawn = data_renders;
    const seen: (string | null)[] = [];
    for (const app of service.store.state().apps) void service.reads.schedule(app.target, "apple.status", {}, 0, true);
    // The App Store lane spaces its reads: all of them started once its pace let them.
    await step(() => {}, 2_000);
    expect(asked).toBe(READS);
    for (const answer of answers) {
      await step(() => answer.release({ ok: true, outcome: "ok", data: {} }), 150);
      seen.push(text_of(".reader-text"));
    }
    expect(seen).toEqual(["Reading 1 of 4", "Reading 2 of 4", "Reading 3 of 4", "Auto-read is off"]);
    expect(data_renders).toBe(drawn);
  });

  it("lets a job toast follow its progress without drawing the data's screens again", async () => {
    const drawn = data_renders;
    const seen: (string | null)[] = [];
    await step(() => service.notices.toast({ kind: "job", title: "Importing", job: "import-1" }));
    for (let n = 1; n <= 3; n += 1) {
      await step(() => host.emit("sidecar-progress", { job: "import-1", params: { n, total: 3 } }));
      seen.push(text_of(".toast-count"));
    }
    expect(seen).toEqual(["1 / 3 · 33%", "2 / 3 · 67%", "3 / 3 · 100%"]);
    expect(data_renders).toBe(drawn);
  });

  it("draws the data's screens again when the data changes", async () => {
    const drawn = data_renders;
    await step(() => service.store.set({ sidecarError: "the tool is gone" }));
    expect(data_renders).toBe(drawn + 1);
  });
});
