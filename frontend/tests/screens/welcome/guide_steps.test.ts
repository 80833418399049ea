import { describe, expect, it } from "vitest";
import type { SidecarStatus } from "../../../src/host/host_records";
import { done_steps, type WorkspaceFacts } from "../../../src/screens/welcome/guide_steps";
import { local_tools } from "../../../src/screens/welcome/status_tools";

const status = (tools: unknown): SidecarStatus => ({ running: true, version: null, protocol: null, methods: [], tool: { tools } });
const tool = (id: string, found: boolean) => ({ id, name: id, found, usedFor: "" });
const EMPTY: WorkspaceFacts = { folders: 0, studios: 0, accounts: 0, tools: [], liveRead: false };

describe("the guide's done marks", () => {
  it.each([
    ["an empty workspace on step 1", EMPTY, 0, [false, false, false, false, false, false]],
    ["an empty workspace past step 2", EMPTY, 2, [true, true, false, false, false, false]],
    ["a folder on step 1", { ...EMPTY, folders: 1 }, 0, [true, false, true, false, false, false]],
    ["a studio, an account and a live read", { ...EMPTY, studios: 1, accounts: 2, liveRead: true }, 0, [false, true, false, true, false, true]],
  ])("%s", (_case, facts, current, expected) => {
    expect(done_steps(facts, current)).toEqual(expected);
  });

  it.each([
    ["unknown", null, false],
    ["an empty list", status([]), false],
    ["only other tools, some missing", status([tool("git", true), tool("adb", false)]), true],
    ["ffmpeg found, chrome missing", status([tool("ffmpeg", true), tool("chrome", false)]), false],
    ["ffmpeg and chrome found", status([tool("ffmpeg", true), tool("chrome", true), tool("xcode", false)]), true],
  ])("the tools step with %s", (_case, answer, done) => {
    expect(done_steps({ ...EMPTY, tools: local_tools(answer) }, 0)[4]).toBe(done);
  });
});

describe("the tool list of the status answer", () => {
  it("keeps entries with an id and fills what the tool left out", () => {
    const listed = local_tools(status([{ id: "chrome", found: "yes", install: { kind: "download" } }, { name: "no id" }, 7, null, tool("git", true)]));
    expect(listed).toEqual([
      { id: "chrome", name: "chrome", found: false, version: null, source: null, usedFor: "", install: { kind: "download", url: "" } },
      { id: "git", name: "git", found: true, version: null, source: null, usedFor: "", install: null },
    ]);
  });

  it.each([["no tool member", { running: true, version: null, protocol: null, methods: [], tool: null }], ["tools not a list", status({ ffmpeg: true })]])(
    "is empty with %s",
    (_case, answer) => {
      expect(local_tools(answer as SidecarStatus)).toEqual([]);
    },
  );
});
