import { describe, expect, it } from "vitest";
import {
  beta_words,
  claims_in,
  has_placeholder,
  reads_like_keyword_list,
  TRADEMARKS,
  trademarks_in,
} from "../../../src/lib/listing_checks/text_flags";

describe("has_placeholder", () => {
  it.each<[string, boolean]>([
    ["Fix the TODO before launch", true],
    ["TBD", true],
    ["FIXME: hook", true],
    ["Prices: XXX", true],
    ["todo list app", false],
    ["TODOs", false],
    ["Lorem Ipsum dolor", true],
    ["This is a PLACEHOLDER", true],
    ["placeholders", false],
    ["Your App Name here", true],
    ["your app description here", true],
    ["your app here", false],
    ["Coming soon to your pocket", true],
    ["first paragraph: the hook", true],
    ["Short hook under the name", true],
    ["One or two sentences you can change later", true],
    ["İsmin altındaki kısa kanca", true],
    ["Yeni sürüm göndermeden istediğin zaman değiştir", true],
    ["Made by example studio", true],
    ["Example Games Ltd", false],
    ["for example, a puzzle", false],
  ])("%j: %s", (text, expected) => {
    expect(has_placeholder(text)).toBe(expected);
  });
});

describe("beta_words", () => {
  it.each<[string, string[]]>([
    ["Beta: new levels", ["Beta"]],
    ["Play the demo, or the trial version", ["demo", "trial version"]],
    ["test build, Test App and test version", ["test build", "Test App", "test version"]],
    ["a testing build with early access", ["testing build", "early access"]],
    ["prototype of an alpha build, preview version", ["prototype", "alpha build", "preview version"]],
    ["beta and BETA", ["beta"]],
    ["alphabet, betamax, demolition, testing", []],
    ["preview your photos", []],
    ["test your memory", []],
  ])("%j gives %j", (text, expected) => {
    expect(beta_words(text)).toEqual(expected);
  });

  it.each(["Demo account: review@example.com", "Watch the demo video", "A DEMO MODE for stores"])(
    "lets a text about the reviewer's demo through: %j",
    (text) => {
      expect(beta_words(`${text}. Beta.`)).toEqual([]);
    },
  );
});

describe("trademarks_in", () => {
  it("knows 46 names, each found in any case between separators", () => {
    expect(TRADEMARKS).toHaveLength(46);
    for (const mark of TRADEMARKS) expect(trademarks_in(`puzzle,${mark.toUpperCase()}|chess`)).toEqual([mark.toUpperCase()]);
  });

  it.each<[string, string[]]>([
    ["Chat for Instagram", ["Instagram"]],
    ["puzzle,tetris,candy crush", ["tetris", "candy crush"]],
    ["Match–Pokémon / Pokemon-style", ["Pokémon", "Pokemon"]],
    ["Clash of Clans guide", ["Clash of Clans"]],
    ["applesauce recipes", []],
    ["pineapple", []],
    ["Uberstrike", []],
  ])("%j gives %j", (text, expected) => {
    expect(trademarks_in(text)).toEqual(expected);
  });
});

describe("claims_in", () => {
  it.each<[string, string[]]>([
    ["Free puzzle", ["Free"]],
    ["The BEST and #1 game", ["BEST", "#1"]],
    ["No.1 puzzle, no 1 rival, No1", ["No.1", "no 1", "No1"]],
    ["Top chess, cheap sale", ["Top", "cheap", "sale"]],
    ["50% off today, 12.5 % off", ["50% off", "12.5 % off"]],
    ["only $4.99", ["$4.99"]],
    ["freedom, bestseller, topaz, #10, salesman, 50%", []],
    ["US$5", []],
  ])("%j gives %j", (text, expected) => {
    expect(claims_in(text)).toEqual(expected);
  });
});

describe("reads_like_keyword_list", () => {
  it.each<[string, boolean]>([
    ["Puzzle,Match,Gems,Jewels,Blast", false],
    ["Puzzle,Match,Gems,Jewels,Blast,", true],
    ["Puzzle|Match|Gems|Jewels|Blast|Fun", true],
    ["Puzzle, Match, Gems, Jewels, Blast, Fun", true],
    ["A puzzle game: match, swap, blast", false],
    [`${"x".repeat(25)},a,b,c,d,e`, false],
    [",,,,,", false],
  ])("%j: %s", (text, expected) => {
    expect(reads_like_keyword_list(text)).toBe(expected);
  });
});
