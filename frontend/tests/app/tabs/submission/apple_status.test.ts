import { describe, expect, it } from "vitest";
import { item_label, parse_apple_status, versions_by_id, type AppleVersion } from "../../../../src/app/tabs/submission/apple_status";
import { apple_step_states, apple_submit_args, rejected_iap_item } from "../../../../src/app/tabs/submission/apple_steps";

const version = (id: string, versionString: string, state: string, build?: string, platform?: string) => ({
  id,
  attributes: { versionString, appVersionState: state, ...(platform ? { platform } : {}) },
  ...(build ? { relationships: { build: { data: { id: build } } } } : {}),
});
const build = (id: string, number: string, processingState = "VALID") => ({ id, attributes: { version: number, processingState, uploadedDate: "2026-12-01T10:00:00Z" } });
const sub = (id: string, state: string) => ({ id, attributes: { state, submittedDate: "2026-12-10T10:00:00Z" } });

describe("submission kinds", () => {
  it.each([
    ["WAITING_FOR_REVIEW", [], "waiting"],
    ["IN_REVIEW", [], "inReview"],
    ["UNRESOLVED_ISSUES", [], "unresolved"],
    ["READY_FOR_REVIEW", [], "draft"],
    ["READY_FOR_REVIEW", ["s1"], "emptyDraft"],
    // Only a ready draft can be an empty one.
    ["WAITING_FOR_REVIEW", ["s1"], "waiting"],
    ["COMPLETE", [], "done"],
    ["CANCELING", [], "other"],
    ["SOMETHING_NEW", [], "other"],
  ])("%s with empty drafts %j is %s", (state, emptyDrafts, kind) => {
    const status = parse_apple_status({ subs: [sub("s1", state)], emptyDrafts });
    expect(status.submissions.map((entry) => entry.kind)).toEqual([kind]);
  });

  it("takes the first busy and the first unresolved submission", () => {
    const status = parse_apple_status({
      subs: [sub("a", "COMPLETE"), sub("b", "UNRESOLVED_ISSUES"), sub("c", "IN_REVIEW"), sub("d", "WAITING_FOR_REVIEW"), sub("e", "UNRESOLVED_ISSUES")],
    });
    expect([status.busy?.id, status.unresolved?.id]).toEqual(["c", "b"]);
  });
});

describe("item labels", () => {
  const versions: AppleVersion[] = [
    { id: "v1", version: "2.0", state: "REJECTED", platform: "IOS", buildId: null },
    { id: "v2", version: "2.0", state: "REJECTED", platform: "VISION_OS", buildId: null },
    { id: "v3", version: "3.0", state: "REJECTED", platform: "WATCH_OS", buildId: null },
  ];
  it.each([
    ["appStoreVersion", "v1", "app version 2.0 (iOS)"],
    ["appStoreVersion", "v2", "app version 2.0 (visionOS)"],
    ["appStoreVersion", "v3", "app version 3.0 (WATCH_OS)"],
    ["appStoreVersion", "gone", "app version gone"],
    ["inAppPurchaseVersion", "i1", "in-app purchase i1"],
    ["subscriptionVersion", "s1", "subscription s1"],
    ["subscriptionGroupVersion", "g1", "subscription group g1"],
    ["gameCenterVersion", "x1", "gameCenterVersion x1"],
  ])("%s %s reads %j", (kind, id, label) => {
    expect(item_label(kind, id, versions_by_id(versions))).toBe(label);
  });
});

describe("builds", () => {
  it("lists a build of both lists once, the first copy winning, and drops entries without id or number", () => {
    const status = parse_apple_status({
      versions: [version("v1", "2.5.0", "PREPARE_FOR_SUBMISSION", "b-1")],
      builds: [build("b-1", "101"), build("b-2", "102", "PROCESSING"), { id: "b-3", attributes: {} }, { attributes: { version: "104" } }],
      attachedBuilds: [build("b-1", "999", "INVALID"), build("b-5", "105")],
      buildVersions: { "b-1": "2.5.0" },
    });
    expect(status.builds.map(({ id, number, valid, version: text, attachedTo }) => ({ id, number, valid, text, attachedTo }))).toEqual([
      { id: "b-1", number: "101", valid: true, text: "2.5.0", attachedTo: "2.5.0" },
      { id: "b-2", number: "102", valid: false, text: null, attachedTo: null },
      { id: "b-5", number: "105", valid: true, text: null, attachedTo: null },
    ]);
  });
});

describe("the editable version and the version to send", () => {
  const unresolved = (items: unknown[]) => ({ subs: [sub("s1", "UNRESOLVED_ISSUES")], unresolved: [{ id: "s1", items }] });

  it.each([
    {
      name: "the first version in an editable state",
      data: { versions: [version("v0", "1.0", "READY_FOR_SALE"), version("v1", "1.1", "DEVELOPER_REJECTED"), version("v2", "1.2", "PREPARE_FOR_SUBMISSION")] },
      editable: "v1",
      toSend: "v1",
    },
    {
      name: "the version an unresolved submission names, before an earlier editable one",
      data: {
        versions: [version("v1", "1.1", "PREPARE_FOR_SUBMISSION"), version("v2", "1.2", "REJECTED")],
        ...unresolved([{ id: "v2", kind: "appStoreVersion", state: "REJECTED" }]),
      },
      editable: "v2",
      toSend: "v2",
    },
    {
      name: "nothing to send when the unresolved submission names no known version",
      data: { versions: [version("v1", "1.1", "PREPARE_FOR_SUBMISSION")], ...unresolved([{ id: "i1", kind: "inAppPurchaseVersion", state: "REJECTED" }]) },
      editable: "v1",
      toSend: undefined,
    },
    { name: "none in a state that takes a build", data: { versions: [version("v0", "1.0", "READY_FOR_SALE"), { id: "v9", attributes: {} }] }, editable: undefined, toSend: undefined },
  ])("$name", ({ data, editable, toSend }) => {
    const status = parse_apple_status(data);
    expect([status.editable?.id, status.toSend?.id]).toEqual([editable, toSend]);
  });

  it("survives answers of the wrong shape", () => {
    for (const raw of [null, "x", [], { versions: "x", subs: {}, builds: [1, null], unresolved: 3 }]) {
      expect(parse_apple_status(raw)).toMatchObject({ versions: [], submissions: [], builds: [], busy: null, editable: null });
    }
  });
});

describe("steps and the send", () => {
  const base = { versions: [version("v1", "2.0", "PREPARE_FOR_SUBMISSION")], builds: [build("b-1", "11"), build("b-2", "12", "INVALID")] };

  it.each([
    { name: "nothing picked yet", data: base, pick: "", states: ["ready", "ready", "todo", "ready", "todo"] },
    { name: "a valid build picked", data: base, pick: "11", states: ["ready", "ready", "ready", "ready", "ready"] },
    { name: "a build that is not valid counts as no pick", data: base, pick: "12", states: ["ready", "ready", "todo", "ready", "todo"] },
    { name: "no builds and no version", data: {}, pick: "", states: ["ready", "ready", "blocked", "blocked", "todo"] },
    { name: "a busy submission blocks the send", data: { ...base, subs: [sub("s", "IN_REVIEW")] }, pick: "11", states: ["ready", "blocked", "ready", "ready", "todo"] },
    { name: "an unresolved submission asks for a check", data: { ...base, subs: [sub("s", "UNRESOLVED_ISSUES")] }, pick: "11", states: ["ready", "warn", "ready", "blocked", "todo"] },
  ])("$name", ({ data, pick, states }) => {
    expect(apple_step_states(parse_apple_status(data), { build: pick, resolveIaps: false })).toEqual(states);
  });

  it("sends the version and the platform in lower case only with an editable version", () => {
    const with_version = parse_apple_status({ versions: [version("v1", "2.0", "REJECTED", undefined, "MAC_OS")] });
    expect(apple_submit_args(with_version, { build: "11", resolveIaps: true })).toEqual({ build: "11", version: "2.0", platform: "macos", resolve_iaps: true });
    expect(apple_submit_args(parse_apple_status({}), { build: "11", resolveIaps: false })).toEqual({ build: "11", resolve_iaps: false });
  });

  it.each([
    ["IOS", "ios"],
    ["MAC_OS", "macos"],
    ["TV_OS", "tvos"],
    ["VISION_OS", "visionos"],
    ["WATCH_OS", "watch_os"],
  ])("sends the platform %s as the lower case of its name: %s", (platform, sent) => {
    const status = parse_apple_status({ versions: [version("v1", "2.0", "REJECTED", undefined, platform)] });
    expect(apple_submit_args(status, { build: "11", resolveIaps: false })["platform"]).toBe(sent);
  });

  it("asks for the box when an item other than the app version is rejected", () => {
    const items = (kind: string, state: string) => parse_apple_status({ subs: [sub("s1", "UNRESOLVED_ISSUES")], unresolved: [{ id: "s1", items: [{ id: "x", kind, state }] }] });
    expect(rejected_iap_item(items("inAppPurchaseVersion", "REJECTED"))).toBe(true);
    expect(rejected_iap_item(items("appStoreVersion", "REJECTED"))).toBe(false);
    expect(rejected_iap_item(items("inAppPurchaseVersion", "READY_FOR_REVIEW"))).toBe(false);
  });
});
