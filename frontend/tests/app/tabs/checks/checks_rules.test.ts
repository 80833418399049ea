import { afterEach, describe, expect, it } from "vitest";
import {
  can_undo,
  dirty_lines,
  kept_files,
  kept_line,
  not_undoable_lines,
  outcome_line,
  split_undo_files,
  undo_failure,
  undo_failure_text,
  undo_files,
  type FixRun,
  type KeptFile,
} from "../../../../src/app/tabs/checks/ai_fix_outcome";
import { quick_fix } from "../../../../src/app/tabs/checks/quick_fix";
import { readiness_score, type OfflineCheck, type ReadinessData } from "../../../../src/app/tabs/checks/readiness_score";
import { report_summary } from "../../../../src/app/tabs/checks/report_summary";
import {
  assistant_finding,
  evidence_copy_text,
  list_findings,
  offers_ai_fix,
  type ScanFinding,
} from "../../../../src/app/tabs/checks/scan_findings";
import { skill_guide_url, SKILLS_BASE } from "../../../../src/app/tabs/checks/skill_guides";
import { set_page_language } from "../../../../src/texts/page_text";

afterEach(() => set_page_language("en"));

const finding = (title: string, severity: string, more: Partial<ScanFinding> = {}): ScanFinding => ({
  rule: "rule",
  store: "apple",
  title,
  severity,
  accepted: null,
  ...more,
});

describe("scan findings in the list", () => {
  it("lists open findings blocker first, keeps the scan's order within a severity, and folds accepted ones apart", () => {
    const { open, accepted } = list_findings([
      finding("a", "low"),
      finding("b", "medium"),
      finding("c", "blocker"),
      finding("d", "surprise"),
      finding("e", "high", { accepted: "known and fine" }),
      finding("f", "medium"),
      finding("g", "high", { accepted: "   " }),
    ]);
    expect(open.map((entry) => entry.finding.title)).toEqual(["c", "g", "b", "f", "a", "d"]);
    expect(accepted.map((entry) => entry.finding.title)).toEqual(["e"]);
  });

  it("tells findings with the same store, rule and title apart by their order, and keeps ids across scans", () => {
    const twins = [finding("same", "low"), finding("same", "low"), finding("same", "low", { store: "play" })];
    const ids = list_findings(twins).open.map((entry) => entry.id);
    expect(new Set(ids).size).toBe(3);
    const again = list_findings([finding("new", "blocker"), ...twins]).open.map((entry) => entry.id);
    expect(again.slice(1)).toEqual(ids);
  });

  it("keeps a finding with an open assistant panel after a scan no longer reports it", () => {
    const gone = finding("gone", "high", { aiFix: true });
    const [first] = list_findings([gone, finding("stays", "low")]).open;
    const after = list_findings([finding("stays", "low")], new Map([[first!.id, gone]]));
    expect(after.open.map((entry) => [entry.finding.title, entry.reported])).toEqual([
      ["gone", false],
      ["stays", true],
    ]);
    // Still reported: listed once.
    expect(list_findings([gone], new Map([[first!.id, gone]])).open).toHaveLength(1);
  });

  it.each<[string, Partial<ScanFinding>, boolean, boolean]>([
    ["open, fixable by the assistant", { aiFix: true }, false, true],
    ["accepted, even when fixable", { aiFix: true, accepted: "ok" }, false, false],
    ["with a quick fix", { aiFix: true, action: { method: "scan.write", args: {} } }, true, false],
    ["accepted with a quick fix", { accepted: "ok", action: { method: "scan.write", args: {} } }, true, false],
    ["not fixable by the assistant", { aiFix: false }, false, false],
  ])("a finding %s", (_, more, has_quick_fix, has_panel) => {
    const [entry] = [...list_findings([finding("x", "high", more)]).open, ...list_findings([finding("x", "high", more)]).accepted];
    expect(entry!.quickFix !== null).toBe(has_quick_fix);
    expect(offers_ai_fix(entry!)).toBe(has_panel);
  });
});

describe("quick fixes", () => {
  it.each<[unknown, boolean]>([
    [{ method: "scan.write", args: {} }, true],
    [{ method: "play.listing", args: { lang: "tr" } }, true],
    [{ method: "apple.listing", args: {} }, true],
    [{ method: "apple.review_details", args: {} }, true],
    [{ method: "apple.submit", args: {} }, false],
    [{ method: "scan.write" }, false],
    [{ method: "scan.write", args: ["a"] }, false],
    [{ method: "scan.write", args: null }, false],
    [null, false],
  ])("%j is a quick fix: %s", (action, expected) => {
    expect(quick_fix(action as never) !== null).toBe(expected);
  });
});

describe("skill guides", () => {
  it.each<[string | null, string | null]>([
    ["privacy-policy", `${SKILLS_BASE}/privacy-policy/SKILL.md`],
    ["skills/privacy-policy/SKILL.md", `${SKILLS_BASE}/privacy-policy/SKILL.md`],
    ["  Skills/store-pitfalls/skill.md ", `${SKILLS_BASE}/store-pitfalls/SKILL.md`],
    ["whats-new", `${SKILLS_BASE}/whats-new/SKILL.md`],
    ["my-own-notes", null],
    ["skills/../privacy-policy", null],
    ["", null],
    [null, null],
  ])("%j links to %s", (skill, url) => {
    expect(skill_guide_url(skill)).toBe(url);
  });
});

describe("the finding the assistant commands read", () => {
  it("fills missing texts, names the skill bare, and sends the first five evidence lines, text only when there is one", () => {
    const evidence = Array.from({ length: 7 }, (_, n) => ({ file: `f${n}.ts`, line: n + 1, text: n === 0 ? "" : `line ${n}` }));
    const sent = assistant_finding({ rule: "r", store: "play", title: "t", guideline: null, evidence });
    expect(sent).toMatchObject({ rule: "r", guideline: "", store: "play", title: "t", fix: "", skill: "" });
    expect(assistant_finding({ skill: "skills/ads-mediation-checks/SKILL.md" }).skill).toBe("ads-mediation-checks");
    expect(sent.evidence).toHaveLength(5);
    expect(sent.evidence[0]).toEqual({ file: "f0.ts", line: 1 });
    expect(sent.evidence[4]).toEqual({ file: "f4.ts", line: 5, text: "line 4" });
  });

  it("copies evidence lines as file:line and the text when there is one", () => {
    expect(evidence_copy_text([{ file: "a.ts", line: 3, text: "x()" }, { file: "b.xml", line: 9 }])).toBe("a.ts:3 x()\nb.xml:9");
  });
});

describe("readiness score", () => {
  const status: OfflineCheck = { errors: ["config missing"], check: { problems: ["no icon"], warnings: ["short text"] } };
  const clean: OfflineCheck = { errors: [], check: { problems: [], warnings: [] } };
  const validate: ReadinessData = {
    findings: [
      { level: "blocker", msg: "b" },
      { level: "warn", msg: "w" },
      { level: "ok", msg: "o1" },
      { level: "ok", msg: "o2" },
    ],
  };
  const only_ok: ReadinessData = { findings: [{ level: "ok", msg: "o" }] };

  it("counts offline errors and problems as blockers, and totals the answer's findings with the offline problems and warnings", () => {
    const score = readiness_score(status, validate);
    expect([score.blockers, score.warnings, score.passed, score.total]).toEqual([3, 2, 2, 6]);
  });

  it("leaves a config check text that a readiness finding names to that finding, in the lists and every count", () => {
    const offline: OfflineCheck = {
      errors: [],
      check: {
        problems: ["apple.usesNonExemptEncryption is not set", "no icon"],
        warnings: ["store/appstore.md [tr]: description is empty", "2 screenshot tiles have warnings"],
      },
    };
    const answer: ReadinessData = {
      findings: [
        { level: "blocker", msg: "Export compliance is not answered", fix: "Set apple.usesNonExemptEncryption in the config" },
        { level: "warn", msg: "Turkish App Store description is empty", fix: "Fill store/appstore.md [tr] description" },
        { level: "ok", msg: "Build 190 is valid" },
      ],
    };
    const score = readiness_score(offline, answer);
    expect(score.offlineBlockers).toEqual(["no icon"]);
    expect(score.offlineWarnings).toEqual(["2 screenshot tiles have warnings"]);
    expect(score.blockerFindings.map((finding) => finding.msg)).toEqual(["Export compliance is not answered"]);
    expect([score.blockers, score.warnings, score.passed, score.total]).toEqual([2, 2, 1, 5]);
  });

  it.each<[string, OfflineCheck | null, ReadinessData | null, string]>([
    ["blockers offline before any answer", status, null, "bad"],
    ["an answer without a status", null, only_ok, "neutral"],
    ["a status without an answer", clean, null, "neutral"],
    ["warnings only", { check: { warnings: ["w"] } }, only_ok, "warn"],
    ["only passed checks and a clean status", clean, only_ok, "ok"],
  ])("%s is %s", (_, offline, answer, tone) => {
    expect(readiness_score(offline, answer).tone).toBe(tone);
  });
});

describe("the assistant's outcome", () => {
  const run = (changes: number, outcome: Partial<FixRun["outcome"]> = {}): FixRun => ({
    runId: "r",
    outcome: { cancelled: false, timed_out: false, summary: null, ...outcome },
    changes: Array.from({ length: changes }, () => ({})),
    diff: "",
  });

  it.each<[string, FixRun, boolean, string]>([
    ["changed, still reported", run(2), true, "Changed files: 2 · the scan still reports it"],
    ["changed, gone", run(1), false, "Changed files: 1 · the scan no longer reports it"],
    ["nothing changed", run(0, { summary: "Looked, found nothing to change" }), true, "No files changed"],
    ["cancelled", run(0, { cancelled: true }), true, "Cancelled"],
    ["timed out", run(0, { timed_out: true }), true, "Stopped after 10 minutes"],
    ["cancelled after changing files", run(1, { cancelled: true }), false, "Cancelled · Changed files: 1 · the scan no longer reports it"],
  ])("%s", (_, fixed, reported, line) => {
    expect(outcome_line(fixed, reported)).toBe(line);
  });

  it.each(["Not logged in · Please run /login", "Invalid API key", "AUTHENTICATION failed", "please run /login"])(
    "%j without changes means signed out",
    (summary) => {
      expect(outcome_line(run(0, { summary }), true)).toMatch(/^Claude Code is not signed in/);
      expect(outcome_line(run(1, { summary }), true)).toMatch(/^Changed files: 1/);
    },
  );

  it("lists twelve dirty files in full and forty as the first thirty, status in two columns", () => {
    const files = (n: number) => Array.from({ length: n }, (_, i) => ({ status: i === 0 ? "M" : "??", path: `f${i}` }));
    expect(dirty_lines(files(12))).toHaveLength(12);
    const forty = dirty_lines(files(40));
    expect(forty).toHaveLength(30);
    expect(forty.slice(0, 2)).toEqual(["M  f0", "?? f1"]);
  });

  it.each<[string, string[] | undefined, string[], string[], string[]]>([
    ["the user's files during the run", ["x.txt"], ["x.txt"], ["x.txt"], ["notes.md: not written by the run: kept", "todo.md: not written by the run: kept"]],
    ["the run's file changed after it", ["x.txt", "todo.md"], ["todo.md"], ["x.txt", "todo.md"], ["notes.md: not written by the run: kept", "x.txt: changed after the run: kept"]],
    ["nothing put back", ["x.txt"], [], ["x.txt"], ["notes.md: not written by the run: kept", "x.txt: changed after the run: kept", "todo.md: not written by the run: kept"]],
    ["a host that cannot tell whose changes they are", undefined, ["notes.md", "x.txt", "todo.md"], ["notes.md", "x.txt", "todo.md"], []],
  ])("an undo names what it kept: %s", (_, own, restored, asked, kept) => {
    const fixed: FixRun = {
      ...run(0),
      changes: [{ status: "M", path: "notes.md" }, { status: "M", path: "x.txt" }, { status: "??", path: "todo.md" }],
      ...(own ? { undoFiles: own } : {}),
    };
    expect(undo_files(fixed)).toEqual(asked);
    expect(kept_files(fixed, { restored, kept: [] }).map(kept_line)).toEqual(kept);
  });

  // The run wrote x.txt (committed since), the ignored .ferroquill/review.json (put back),
  // local.env (ignored, no copy) and y.txt (the user wrote it too); notes.md was the user's.
  it.each<[string, KeptFile[], string[]]>([
    [
      "committed, not undoable and changed outside the run",
      [
        { path: "x.txt", why: "committed" },
        { path: "local.env", why: "notUndoable" },
        { path: "y.txt", why: "outside" },
      ],
      [
        "notes.md: not written by the run: kept",
        "x.txt: committed since the run: kept",
        "local.env: changed, not undoable",
        "y.txt: also changed outside the run: kept",
      ],
    ],
  ])("an undo says why the host kept a file: %s", (_, kept, lines) => {
    const fixed: FixRun = {
      ...run(0),
      changes: [
        { status: "M", path: "notes.md" },
        { status: "M", path: "x.txt" },
        { status: "!!", path: ".ferroquill/review.json" },
        { status: "!!", path: "local.env" },
        { status: "M", path: "y.txt" },
      ],
      undoFiles: ["x.txt", ".ferroquill/review.json", "y.txt"],
      outsideFiles: ["y.txt"],
      notUndoable: ["local.env"],
    };
    expect(kept_files(fixed, { restored: [".ferroquill/review.json"], kept }).map(kept_line)).toEqual(lines);
    expect(split_undo_files(fixed)).toEqual({ plain: ["x.txt", ".ferroquill/review.json"], outside: ["y.txt"] });
    expect(not_undoable_lines(fixed)).toEqual(["local.env: changed, not undoable"]);
  });
});

describe("an undo's offer and its failure", () => {
  const run = (more: Partial<FixRun>): FixRun => ({
    runId: "r",
    outcome: { cancelled: false, timed_out: false, summary: null },
    changes: [{ status: "!!", path: ".ferroquill/review.json" }],
    diff: "",
    ...more,
  });

  it.each<[string, Partial<FixRun>, boolean]>([
    ["every change not undoable", { undoFiles: [], notUndoable: [".ferroquill/review.json"] }, false],
    ["no change the run's own", { undoFiles: [] }, false],
    ["one change to put back", { undoFiles: [".ferroquill/review.json"] }, true],
    ["an older host that names no undo files", {}, true],
  ])("offers an undo only with something to put back: %s", (_, more, offered) => {
    expect(can_undo(run(more))).toBe(offered);
  });

  it.each<[string, unknown, { message: string; put_back: string[] }]>([
    ["nothing put back", { code: -1, message: "git checkout: locked" }, { message: "git checkout: locked", put_back: [] }],
    [
      "files put back before it stopped",
      { code: -1, message: "r.json: No space left on device", data: { restored: ["x.txt", 3, "new.txt"] } },
      { message: "r.json: No space left on device", put_back: ["x.txt", "new.txt"] },
    ],
    ["data that names no files", { message: "m", data: { restored: "x.txt" } }, { message: "m", put_back: [] }],
    ["a bare text", "gone", { message: "gone", put_back: [] }],
  ])("reads a failed undo: %s", (_, failure, read) => {
    expect(undo_failure(failure)).toEqual(read);
  });

  it.each<[string, "en" | "tr", string | null, string]>([
    ["a reason without a full stop", "en", "r.json: No space left on device", "Undo failed: r.json: No space left on device. The run can still be undone: try Undo again."],
    ["git's reason with its own full stop", "en", "git checkout: remove the file manually to continue.", "Undo failed: git checkout: remove the file manually to continue. The run can still be undone: try Undo again."],
    ["git's reason in Turkish", "tr", "git checkout: remove the file manually to continue.", "Geri alma başarısız oldu: git checkout: remove the file manually to continue. Çalıştırma hâlâ geri alınabilir: Geri al'ı yeniden deneyin."],
    ["an undo before the page loaded anew", "en", null, "An earlier undo of this run stopped part way. The run can still be undone: try Undo again."],
    ["an undo before the page loaded anew, in Turkish", "tr", null, "Bu çalıştırmayı geri alma işlemi daha önce yarıda kaldı. Çalıştırma hâlâ geri alınabilir: Geri al'ı yeniden deneyin."],
  ])("says a failed undo in one full stop a sentence: %s", (_, language, message, text) => {
    set_page_language(language);
    expect(undo_failure_text({ message, put_back: [] })).toBe(text);
  });
});

describe("the report's store line", () => {
  it.each<[string, object, string]>([
    [
      "blockers on one side, ready on the other",
      { summary: { apple: { blockers: 0 }, play: { blockers: 2 } }, read: { apple: { checked: true }, play: { checked: true } }, stores: ["apple", "play"] },
      "App Store: ready to submit · Google Play: 2 blocker(s)",
    ],
    [
      "one store without a key, the other not set up",
      { summary: { apple: { blockers: 0 } }, read: { apple: { checked: false } }, stores: ["apple"] },
      "App Store: not checked (no store key) · Google Play: not set up",
    ],
  ])("%s", (_, report, line) => {
    expect(report_summary(report)).toBe(line);
  });
});
