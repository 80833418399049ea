// @vitest-environment happy-dom
// The foot and Settings › CLI say whether the command-line tool runs: a tool that ends says so at
// once, and the page never starts it again just to say it runs: the next read or status does.
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DataProvider } from "../../src/data/data_provider";
import { DataService } from "../../src/data/data_service";
import { CliSection } from "../../src/screens/settings/CliSection";
import { SideFoot } from "../../src/shell/SideFoot";
import { install_answering_host, memory_storage, type AnsweringHost } from "../support/answering_host";
import { settings_with, startup_answers, workspace_folders } from "../support/data_workspace";
import { fake_clock, type FakeClock } from "../support/fake_clock";

let clock: FakeClock;
let host: AnsweringHost;
let service: DataService;
let mount: HTMLElement;

const foot_line = () => mount.querySelector(".side-foot-line")?.textContent;
const settings_state = () => mount.querySelector(".set-facts dd:nth-of-type(4)")?.textContent;
const status_reads = () => host.names().filter((name) => name === "sidecar_status").length;

async function step(work: () => unknown = () => {}, ms = 0): Promise<void> {
  await act(async () => {
    await work();
    await clock.advance(ms);
  });
}

beforeEach(async () => {
  clock = fake_clock({ start: Date.parse("2026-12-14T10:00:00Z") });
  host = install_answering_host(startup_answers(workspace_folders(1), settings_with({ autoRead: false, everyMinutes: 0 })));
  service = new DataService({ clock, storage: memory_storage() });
  mount = document.createElement("div");
  document.body.append(mount);
  await act(async () => {
    render(
      <DataProvider service={service}>
        <SideFoot />
        <CliSection />
      </DataProvider>,
      mount,
    );
  });
  await step();
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  globalThis.__FQ_HOST__ = undefined;
});

describe("the tool's state in the foot and Settings", () => {
  it("says the tool is not running as soon as it ends, and running again after the next status", async () => {
    expect(foot_line()).toBe("CLI 1.0.0 running");
    expect(settings_state()).toBe("Running");
    const asked = status_reads();

    await step(() => host.emit("sidecar-stopped", null));
    expect(foot_line()).toBe("CLI not running");
    expect(settings_state()).toBe("CLI not running");
    // Telling it starts no tool: a crashing tool would start again and again.
    await step(() => {}, 60_000);
    expect(status_reads()).toBe(asked);

    await step(() => service.lists.readSidecar());
    expect(foot_line()).toBe("CLI 1.0.0 running");
    expect(settings_state()).toBe("Running");
  });

  it("says it runs again once a read started the tool anew", async () => {
    await step(() => host.emit("sidecar-stopped", null));
    const asked = status_reads();
    await step(() => service.reads.schedule("f0", "play.status", {}, 1, true).catch(() => {}), 1_000);
    expect(status_reads()).toBe(asked + 1);
    expect(foot_line()).toBe("CLI 1.0.0 running");
  });

  it("says a status that finds the tool ended as not running, and a failed start as not running", async () => {
    host.on("sidecar_status", () => ({ running: false, version: "1.0.0", protocol: "ferroquill-desktop/1", methods: [], tool: null }));
    await step(() => service.lists.readSidecar());
    expect(foot_line()).toBe("CLI not running");
    expect(settings_state()).toBe("CLI not running");
    host.on("sidecar_status", () => {
      throw { code: -1, message: "sidecar did not start: No such file or directory (os error 2)" };
    });
    await step(() => service.lists.readSidecar());
    expect(foot_line()).toBe("CLI not running");
    expect(settings_state()).toBe("CLI not running");
  });
});
