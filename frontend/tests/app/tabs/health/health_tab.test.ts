import { describe, expect, it } from "vitest";
import { beta_crash_bars, device_bars, goal_tone, launch_metric, threshold_key } from "../../../../src/app/tabs/health/health_tiles";
import type { IssueSample, PlayIssue } from "../../../../src/app/tabs/health/health_data";
import { issue_report } from "../../../../src/app/tabs/health/issue_report";
import { apple_signature_view, play_issue_view, range_text } from "../../../../src/app/tabs/health/issue_view";
import { known_crash_hint } from "../../../../src/app/tabs/health/known_crash";
import { health_tone, PLAY_THRESHOLDS } from "../../../../src/lib/store_data/health";
import { page_text } from "../../../../src/texts/page_text";

describe("rate tiles", () => {
  it.each<[number | null, string]>([
    [0.0109, "Over threshold"],
    [0.0088, "Near threshold"],
    [0.0087, "Under threshold"],
    [null, "Unknown"],
  ])("a crash rate of %s reads %s", (rate, chip) => {
    expect(page_text(threshold_key(health_tone(rate, PLAY_THRESHOLDS.crashRate)))).toBe(chip);
  });
});

describe("worst devices", () => {
  it.each<[string, { crash: number; anr: number }[], { share: number; tone: string }[]]>([
    ["every device under 8 % fills against 8 %", [{ crash: 0.064, anr: 0 }, { crash: 0.02, anr: 0.04 }], [{ share: 0.8, tone: "warn" }, { share: 0.5, tone: "ok" }]],
    ["a device over 8 % is the full bar", [{ crash: 0.1, anr: 0 }, { crash: 0.05, anr: 0 }], [{ share: 1, tone: "bad" }, { share: 0.5, tone: "ok" }]],
    ["the worse of crash and ANR counts, at exactly 8 %", [{ crash: 0.01, anr: 0.08 }], [{ share: 1, tone: "bad" }]],
  ])("%s", (_, devices, expected) => {
    const bars = device_bars(devices.map((rates, n) => ({ model: `m${n}`, ...rates })));
    expect(bars.map(({ share, tone }) => ({ share: Number(share.toFixed(6)), tone }))).toEqual(expected);
  });

  it("shows six devices at most and scales by those it shows", () => {
    const devices = [...Array.from({ length: 6 }, () => ({ model: "a", crash: 0.04 })), { model: "late", crash: 0.5 }];
    const bars = device_bars(devices);
    expect(bars).toHaveLength(6);
    expect(bars[0]?.share).toBe(0.5);
  });

  it("measures TestFlight crash bars against the largest count, never against zero", () => {
    expect(beta_crash_bars([{ build: "2", count: 11 }, { build: "3", count: 0 }]).map((bar) => bar.share)).toEqual([1, 0]);
    expect(beta_crash_bars([{ build: "3", count: 0 }])[0]?.share).toBe(0);
  });
});

describe("App Store metrics", () => {
  it.each<[string | undefined, string]>([
    ["poor", "bad"],
    ["fair", "warn"],
    ["good", "ok"],
    [undefined, "neutral"],
  ])("goal %s has tone %s", (goal, tone) => expect(goal_tone(goal)).toBe(tone));

  it("finds the launch metric by its category or its name, in any case", () => {
    const hang = { category: "HANG", metric: "hangRate" };
    expect(launch_metric([hang, { category: "LAUNCH", metric: "time" }])?.metric).toBe("time");
    expect(launch_metric([hang, { category: "OTHER", metric: "launchTime" }])?.metric).toBe("launchTime");
    expect(launch_metric([hang])).toBeNull();
  });
});

const CAPACITOR_ISSUE: PlayIssue = {
  id: "c91f0a",
  type: "CRASH",
  cause: "java.lang.NullPointerException",
  location: "com.getcapacitor.Bridge.getPermissionStates",
  reports: 412,
  users: 377,
  firstVersion: "240",
  lastVersion: "250",
  firstOs: 29,
  lastOs: 34,
  lastSeen: "2026-12-14T06:00:00Z",
  uri: "https://play.google.com/console/vitals/c91f0a",
};

describe("issues of both stores", () => {
  it("maps a Play issue: the cause as title, ANR kept as the kind, ranges and the sample's id", () => {
    const view = play_issue_view({ ...CAPACITOR_ISSUE, type: "ANR" });
    expect(view).toMatchObject({ title: "java.lang.NullPointerException", kind: "ANR", where: CAPACITOR_ISSUE.location });
    expect(view.versions).toEqual({ first: "240", last: "250" });
    expect(view.os).toEqual({ first: "29", last: "34" });
    expect(view.sampleArgs).toEqual({ issue: "c91f0a" });
  });

  it.each<[PlayIssue, string]>([
    [{ location: "a.b.C" }, "a.b.C"],
    [{}, "?"],
  ])("titles a Play issue without a cause by its location, else ?", (issue, title) => {
    const view = play_issue_view(issue);
    expect(view.title).toBe(title);
    expect(view.sampleArgs).toBeNull();
    expect(view.os).toBeNull();
  });

  it.each<[string, string | null]>([
    ["https://play.google.com/console/x", "https://play.google.com/console/x"],
    ["http://play.google.com/console/x", null],
    ["file:///etc/passwd", null],
    ["", null],
  ])("offers the console page %j only as a web page", (uri, url) => expect(play_issue_view({ uri }).url).toBe(url));

  it("maps an App Store signature, titled by its type when it has no text", () => {
    expect(apple_signature_view({ id: "sig-2", type: "HANG", weight: 0.21, build: "2401" })).toMatchObject({
      title: "HANG",
      kind: "HANG",
      weight: 0.21,
      build: "2401",
      sampleArgs: { signature: "sig-2" },
    });
  });

  it.each<[{ first: string | null; last: string | null } | null, string]>([
    [null, "–"],
    [{ first: "240", last: "250" }, "240 – 250"],
    [{ first: "250", last: "250" }, "250"],
    [{ first: null, last: "31" }, "31"],
  ])("writes the range %j as %s", (range, text) => expect(range_text(range)).toBe(text));
});

describe("known crash patterns", () => {
  const frame = "  at com.getcapacitor.Bridge.getPermissionStates(Bridge.java:812)";
  it.each<[string, string, string | null, string[], boolean]>([
    ["the title and location name it", "java.lang.NullPointerException", "com.getcapacitor.Bridge.getPermissionStates", [], true],
    ["the stack names the call", "Crash", null, ["java.lang.NullPointerException: x", frame], true],
    ["the call beyond the first 30 lines does not count", "java.lang.NullPointerException", null, [...Array(30).fill("  at x"), frame], false],
    ["another exception does not count", "java.lang.IllegalStateException", null, [frame], false],
  ])("%s", (_, title, where, stack, matched) => {
    expect(known_crash_hint(title, where, stack)?.id ?? null).toBe(matched ? "capacitor-permission-states-npe" : null);
  });
});

describe("the issue report for an AI agent", () => {
  const issue = play_issue_view(CAPACITOR_ISSUE);
  const stack = Array.from({ length: 40 }, (_, n) => `  at frame${n + 1}`);
  const sample: IssueSample = { version: "250", device: "samsung a12", os: "Android 12", stack };

  it("carries the facts, the known cause and fix, 15 frames and the count of the rest", () => {
    const hint = known_crash_hint(issue.title, issue.where, stack);
    const report = issue_report("Star Run", issue, hint, sample);
    const lines = report.split("\n");
    expect(lines.slice(0, 9)).toEqual([
      "## Google Play CRASH: java.lang.NullPointerException",
      "",
      "- App: Star Run",
      "- Location: com.getcapacitor.Bridge.getPermissionStates",
      "- Reports: 412, users: 377",
      "- versionCode: 240 to 250",
      "- Android API: 29 to 34",
      "- Last report: 2026-12-14T06:00:00Z",
      `- Likely cause: ${hint?.cause}`,
    ]);
    expect(lines).toContain(`- Suggested fix: ${hint?.fix}`);
    const fence = lines.indexOf("```");
    expect(lines[fence - 2]).toBe("Sample report (version 250, samsung a12, Android 12), top frames:");
    expect(lines.slice(fence + 1, fence + 17)).toEqual([...stack.slice(0, 15), "... 25 more frames"]);
    expect(lines[fence + 17]).toBe("```");
    expect(report.endsWith("\n\nConsole: https://play.google.com/console/vitals/c91f0a\n")).toBe(true);
  });

  it("writes a signature's share and build, leaves out what it lacks and keeps a short stack whole", () => {
    const signature = apple_signature_view({ id: "s", type: "CRASH", signature: "EXC_BAD_ACCESS", weight: 0.4567, build: "2401" });
    const report = issue_report("Star Run", signature, null, { stack: ["a", "b"] });
    expect(report).toBe(
      [
        "## App Store CRASH: EXC_BAD_ACCESS",
        "",
        "- App: Star Run",
        "- Share of reports: 45.7 %",
        "- Build: 2401",
        "",
        "Sample report, top frames:",
        "",
        "```",
        "a",
        "b",
        "```",
        "",
      ].join("\n"),
    );
  });

  it("marks a missing end of a range with ?", () => {
    const partial = play_issue_view({ cause: "x", firstVersion: "12", lastOs: 30 });
    const report = issue_report("A", partial, null, null);
    expect(report).toContain("- versionCode: 12 to ?\n");
    expect(report).toContain("- Android API: ? to 30\n");
    expect(report).not.toContain("Reports");
  });
});
