import { describe, expect, it } from "vitest";
import type { ListingStore } from "../../../src/lib/listing_checks/finding";
import { find_platform_mentions, type AllowedMention } from "../../../src/lib/listing_checks/platform_mentions";

// "line N: term" of every mention, enough to tell which term was found where.
function mentions(store: ListingStore, text: string, allowed: AllowedMention[] = [], field = "description"): string[] {
  return find_platform_mentions(store, "en-US", field, text, allowed).map((finding) => {
    const [, line, term] = /^line (\d+): "(.*?)": /u.exec(finding.msg) ?? [];
    return `${line}: ${term}`;
  });
}

describe("find_platform_mentions", () => {
  it("words the error with the store's rule and the allow-list", () => {
    expect(find_platform_mentions("apple", "en-US", "description", "Also on Android", [])).toEqual([
      {
        level: "error",
        field: "description",
        msg:
          'line 1: "Android": other platforms or stores in App Store text get it rejected (2.3.10); remove it from ' +
          "the App Store text; a functional mention (a sign-in button) goes into listing.allowPlatformMentions in " +
          "ferroquill.config.ts, the owner's call",
      },
    ]);
  });

  it.each([["whatsNew"], ["releaseNotes"], ["WHATSNEW_shared"]])("offers the store tag in release notes (%s)", (field) => {
    const [finding] = find_platform_mentions("play", "en-US", field, "Fixed for iPhone", []);
    expect(finding?.msg).toBe(
      'line 1: "iPhone": other platforms or stores in Google Play text get it rejected (Play: Metadata); remove it ' +
        "from the Google Play text or tag the line [apple] in the shared notes (whats-new keeps it out of Google " +
        "Play); a functional mention (a sign-in button) goes into listing.allowPlatformMentions in " +
        "ferroquill.config.ts, the owner's call",
    );
  });

  it.each<[string, ListingStore, string, string[]]>([
    ["the store's name", "play", "Download on the App Store", ["1: App Store"]],
    ["the name in lower case, a generic phrase", "play", "Download on the app store", []],
    ["case-sensitive terms written otherwise", "play", "IOS ios Game center STEAM", []],
    ["other terms in any case", "play", "IPHONE, ipad and MacOS", ["1: iPhone", "1: iPad", "1: macOS"]],
    ["the longest term over the terms inside it", "apple", "Google Play Games and Android TV", ["1: Google Play Games", "1: Android TV"]],
    ["a space written as a hyphen, a no-break space or nothing", "apple", "Google-Play, Google\u00a0Play, GooglePlay", ["1: Google Play", "1: Google Play", "1: Google Play"]],
    ["the spelling variants, named by the term", "play", "AppStore App-Store Apple App Store", ["1: App Store", "1: App Store", "1: Apple App Store"]],
    ["nothing inside a longer word", "apple", "Androids, Steamboat, HuaweiX, 2Android", []],
    ["a term next to punctuation", "apple", "(Android) Steam!", ["1: Android", "1: Steam"]],
    ["Cyrillic terms with word edges", "apple", "Скачай в Плей Маркет; Андроиды", ["1: Плей Маркет"]],
    ["Chinese, Japanese and Korean terms anywhere", "apple", "支持安卓系统\nアンドロイド版\n구글플레이 구글 플레이", ["1: 安卓", "2: アンドロイド", "3: 구글 플레이"]],
    ["a mixed-script term", "apple", "在Google Play 游戏中", ["1: Google Play 游戏"]],
    ["lines numbered from 1, blank lines counted", "play", "Hello\n\n  iCloud sync  \r\nVision Pro", ["3: iCloud", "4: Vision Pro"]],
    ["mentions in reading order", "play", "TestFlight, then iOS", ["1: TestFlight", "1: iOS"]],
  ])("finds %s", (_case, store, text, expected) => {
    expect(mentions(store, text)).toEqual(expected);
  });

  it.each<[string, ListingStore, string, string[]]>([
    ["App Store text", "apple", "[Play] shorter loading\n- [android] fix\n• [GOOGLE] sync\n*[play]", ["1: [Play]", "2: [android]", "3: [GOOGLE]", "4: [play]"]],
    ["Google Play text", "play", "[apple] fix\n- [iOS] fix\n[App Store] fix\n[appstore] fix", ["1: [apple]", "2: [iOS]", "3: [App Store]", "4: [appstore]"]],
    ["a tag that does not start the line", "apple", "Fixed [play] sync", []],
    ["the own store's tag", "apple", "[apple] sync", []],
  ])("store tags in %s", (_case, store, text, expected) => {
    expect(mentions(store, text, [], "whatsNew")).toEqual(expected);
  });

  it.each<[string, AllowedMention[], string, string[]]>([
    ["a sign-in button allowed for the store", [{ store: "apple", text: "Sign in with Google Play" }], "Sign in with Google Play", []],
    ["an allowance in other case for both stores", [{ store: "both", text: "sign in with GOOGLE PLAY" }], "Sign in with Google Play", []],
    ["an allowance for the other store", [{ store: "play", text: "Sign in with Google Play" }], "Sign in with Google Play", ["1: Google Play"]],
    ["an allowance the line does not contain", [{ store: "apple", text: "Sign in with Google Play" }], "Get it on Google Play", ["1: Google Play"]],
    ["an allowance that does not contain the match", [{ store: "apple", text: "Sign in with Google" }], "Sign in with Google Play", ["1: Google Play"]],
    ["an empty allowance", [{ store: "apple", text: "" }], "Google Play", ["1: Google Play"]],
    [
      "an allowed mention that still covers the terms inside it",
      [{ store: "apple", text: "Google Play Games achievements" }],
      "Google Play Games achievements\nGoogle Play Games",
      ["2: Google Play Games"],
    ],
  ])("allows %s", (_case, allowed, text, expected) => {
    expect(mentions("apple", text, allowed)).toEqual(expected);
  });

  it.each([[""], [null], [undefined]])("finds nothing in an empty field (%j)", (text) => {
    expect(find_platform_mentions("apple", "en-US", "description", text, [])).toEqual([]);
  });
});
