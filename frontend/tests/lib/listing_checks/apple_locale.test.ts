import { describe, expect, it } from "vitest";
import { check_apple_locale, type AppleValues } from "../../../src/lib/listing_checks/apple_locale";
import type { AllowedMention } from "../../../src/lib/listing_checks/platform_mentions";

// A locale that passes every check, so a case changes one field and sees only what that field causes.
const CLEAN: AppleValues = {
  name: "Gem Quest",
  subtitle: "Calm matching for busy days",
  promotionalText: "New: the winter levels are here.",
  keywords: "jewel,match,swap,puzzle,relax,brain,logic,colour,board,level,casual,offline,crystal,tiles,zen",
  description: "Match colourful gems across hundreds of calm levels.",
  whatsNew: "Winter levels and smoother animations.",
};

const messages = (over: AppleValues, app_name = "Gem Quest", allowed: AllowedMention[] = []) =>
  check_apple_locale("en-US", { ...CLEAN, ...over }, app_name, allowed).map(
    (finding) => `${finding.field} ${finding.level} ${finding.msg}`,
  );

describe("check_apple_locale", () => {
  it("finds nothing in a clean locale", () => {
    expect(messages({})).toEqual([]);
  });

  it("requires the subtitle, promotional text, keywords and description, but not the name or what's new", () => {
    const empty = { name: "", subtitle: " ", promotionalText: undefined, keywords: "", description: null, whatsNew: "" };
    expect(messages(empty)).toEqual([
      "subtitle error en-US: subtitle is required",
      "promotionalText error en-US: promotionalText is required",
      "keywords error en-US: keywords is required",
      "description error en-US: description is required",
    ]);
  });

  it.each<[string, AppleValues, string[]]>([
    ["a name of 30 characters", { name: "x".repeat(30) }, []],
    ["a name of 31 characters", { name: "x".repeat(31) }, ["name error name is 31 characters; the App Store takes 30"]],
    ["a subtitle of 31", { subtitle: "x".repeat(31) }, ["subtitle error subtitle is 31 characters; the App Store takes 30"]],
    ["a promotional text of 171", { promotionalText: "x".repeat(171) }, ["promotionalText error promotionalText is 171 characters; the App Store takes 170"]],
    ["a description of 4001", { description: "x".repeat(4001) }, ["description error description is 4001 characters; the App Store takes 4000"]],
    ["what's new of 4001", { whatsNew: "x".repeat(4001) }, ["whatsNew error whatsNew is 4001 characters; the App Store takes 4000"]],
    ["a name of 30 emoji", { name: "💎".repeat(30) }, []],
  ])("limits: %s", (_case, over, expected) => {
    expect(messages(over)).toEqual(expected);
  });

  it("reports keywords over 100 once, as a field over its limit", () => {
    const keywords = `${CLEAN.keywords},${"x".repeat(100 - CLEAN.keywords!.length)}`;
    expect(messages({ keywords })).toEqual(["keywords error keywords is 101 characters; the App Store takes 100"]);
  });

  it.each<[string, AppleValues, string, string[]]>([
    ["an app name of 30", { name: "" }, "x".repeat(30), []],
    [
      "an app name of 31",
      { name: "" },
      "Gem Quest: Calm Matching Dreams",
      ['name error the name falls back to "Gem Quest: Calm Matching Dreams" (31 > 30); give this locale its own name'],
    ],
    ["a long app name behind the locale's own name", { name: "Gem Quest" }, "Gem Quest: Calm Matching Dreams", []],
  ])("name fallback: %s", (_case, over, app_name, expected) => {
    expect(messages(over, app_name)).toEqual(expected);
  });

  it("passes the keyword findings on without their leading field name", () => {
    expect(messages({ keywords: "gem,quest,match, swap,match" })).toEqual([
      "keywords error spaces around commas waste characters",
      "keywords warn 27/100 characters used; fill at least 90 (73 characters free)",
      'keywords warn "match" listed twice',
      "keywords warn keywords repeat words from the name / subtitle (already indexed): gem, quest",
    ]);
  });

  it("checks keywords against the app name when the locale has no name", () => {
    const keywords = CLEAN.keywords!.replace("jewel", "quest");
    expect(messages({ name: "", keywords })).toContain(
      "keywords warn keywords repeat words from the name / subtitle (already indexed): quest",
    );
  });

  it.each<[string, AppleValues, string, string[]]>([
    ["a trademark in the name", { name: "Gem Quest for iPhone" }, "", ['name warn "iPhone" is another app\'s name or a trademark; Apple rejects it in the name (2.3.7)']],
    ["a trademark in the fallback name", { name: "" }, "Tetris Gems", ['name warn "Tetris" is another app\'s name or a trademark; Apple rejects it in the name (2.3.7)']],
    ["a trademark in the keywords", { keywords: CLEAN.keywords!.replace("jewel", "tetris") }, "", ['keywords warn "tetris" is another app\'s name or a trademark; Apple rejects it in the keywords (2.3.7)']],
    ["a trademark in the description", { description: "Better than Tetris." }, "", []],
    ["a claim in the subtitle", { subtitle: "The #1 calm matching game" }, "", ['subtitle warn "#1": prices and claims do not belong in the subtitle (2.3.7)']],
    [
      "prices in the name",
      { name: "Gem Quest 50% off $2" },
      "",
      [
        'name warn "50% off": prices and claims do not belong in the name (2.3.7)',
        'name warn "$2": prices and claims do not belong in the name (2.3.7)',
      ],
    ],
    ["a claim in the promotional text", { promotionalText: "Free this week!" }, "", []],
  ])("guideline 2.3.7: %s", (_case, over, app_name, expected) => {
    expect(messages(over, app_name || "Gem Quest")).toEqual(expected);
  });

  it.each<[string, AppleValues, string[]]>([
    ["a name of five listed pieces", { name: "Ruby,Opal,Onyx,Jade,Topaz,Go" }, ["name warn reads like a keyword list; the name is a short phrase (2.3.7)"]],
    ["a subtitle of barred pieces", { subtitle: "calm|ruby|opal|jade|onyx|" }, ["subtitle warn reads like a keyword list; the subtitle is a short phrase (2.3.7)"]],
    ["a subtitle of four pieces", { subtitle: "ruby, opal, onyx, jade & more" }, []],
    ["a description of listed pieces", { description: "calm,gems,swap,tile,play,more" }, []],
  ])("keyword lists: %s", (_case, over, expected) => {
    expect(messages(over)).toEqual(expected);
  });

  it.each<[string, AppleValues, string[]]>([
    ["template text in the description", { description: "Lorem ipsum" }, ["description warn placeholder text (template or TODO) is still in it"]],
    ["a TODO in what's new", { whatsNew: "TODO" }, ["whatsNew warn placeholder text (template or TODO) is still in it"]],
    ["a beta in the subtitle", { subtitle: "Calm matching, now in beta" }, ['subtitle warn "beta": demos, betas and trials belong on TestFlight (2.2)']],
    ["a beta in what's new", { whatsNew: "Thanks to our beta testers" }, []],
    ["a demo mode in the description", { description: "Try the demo mode. Beta levels." }, []],
  ])("unfinished text: %s", (_case, over, expected) => {
    expect(messages(over)).toEqual(expected);
  });

  it("reports platform mentions as errors of their field, unless allowed", () => {
    const over = { description: "Sign in with Google Play\nAlso on Android", whatsNew: "[play] faster" };
    expect(messages(over, "Gem Quest", [{ store: "apple", text: "Sign in with Google Play" }])).toEqual([
      expect.stringMatching(/^description error line 2: "Android": other platforms or stores in App Store text/u),
      expect.stringMatching(/^whatsNew error line 1: "\[play\]": .* or tag the line \[play\] in the shared notes/u),
    ]);
  });
});
