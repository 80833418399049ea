// The config check and the store readiness report naming the same thing: counted and listed once.
import { describe, expect, it } from "vitest";
import { check_blocker_count, check_subject, unnamed_check_texts } from "../../src/lib/check_overlap";

describe("check_subject", () => {
  it.each<[string, string | null]>([
    ["apple.usesNonExemptEncryption is not set", "apple.usesNonExemptEncryption"],
    ["play.contactEmail: not an e-mail address", "play.contactEmail"],
    ["store/appstore.md [tr]: description is empty", "store/appstore.md [tr] description"],
    ["store/listing.md [ar]: full description is short", "store/listing.md [ar] full"],
    // A file in front is no single answer: every finding about the config would look the same.
    ["ferroquill.config.ts: apple.sku is not set", null],
    ["2 screenshot tiles have warnings", null],
    ["Config not loaded", null],
  ])("%j is about %j", (text, subject) => {
    expect(check_subject(text)).toBe(subject);
  });
});

describe("unnamed_check_texts", () => {
  const ENCRYPTION = "apple.usesNonExemptEncryption is not set";
  const TURKISH_DESCRIPTION = "store/appstore.md [tr]: description is empty";
  const export_compliance = { level: "blocker", msg: "Export compliance is not answered", fix: "Set apple.usesNonExemptEncryption in the config" };

  it.each<[string, string[], unknown, "blocker" | "warn", string[]]>([
    ["a blocker whose fix names the config key takes the problem's place", [ENCRYPTION, "no icon"], { findings: [export_compliance] }, "blocker", ["no icon"]],
    ["a warning whose fix names the file, language and field", [TURKISH_DESCRIPTION, "2 screenshot tiles have warnings"], {
      findings: [{ level: "warn", msg: "Turkish App Store description is empty", fix: "Fill store/appstore.md [tr] description" }],
    }, "warn", ["2 screenshot tiles have warnings"]],
    ["the message may name it too", [ENCRYPTION], { findings: [{ level: "blocker", msg: "apple.usesNonExemptEncryption: no answer", fix: "" }] }, "blocker", []],
    ["a finding of the other weight leaves the text alone", [ENCRYPTION], { findings: [{ ...export_compliance, level: "warn" }] }, "blocker", [ENCRYPTION]],
    ["a passed finding leaves it alone", [ENCRYPTION], { findings: [{ ...export_compliance, level: "ok" }] }, "blocker", [ENCRYPTION]],
    ["a longer key is another answer", [ENCRYPTION], { findings: [{ ...export_compliance, fix: "Set apple.usesNonExemptEncryptionNote" }] }, "blocker", [ENCRYPTION]],
    ["a key below it is another answer", ["apple.name is not set"], { findings: [{ level: "blocker", fix: "Set apple.name.en" }] }, "blocker", ["apple.name is not set"]],
    ["the same file and language with another field", [TURKISH_DESCRIPTION], { findings: [{ level: "warn", fix: "Fill store/appstore.md [tr] keywords" }] }, "warn", [TURKISH_DESCRIPTION]],
    ["a key at the end of a sentence", [ENCRYPTION], { findings: [{ level: "blocker", fix: "Answer apple.usesNonExemptEncryption." }] }, "blocker", []],
    ["no answer yet", [ENCRYPTION], null, "blocker", [ENCRYPTION]],
    ["an answer with broken members", [ENCRYPTION], { findings: [null, { level: "blocker", fix: null, msg: null }] }, "blocker", [ENCRYPTION]],
  ])("%s", (_case, texts, readiness, weight, expected) => {
    expect(unnamed_check_texts(texts, readiness as never, weight)).toEqual(expected);
  });
});

describe("check_blocker_count", () => {
  it.each<[string, string[], unknown, number]>([
    ["one missing answer named by both counts once", ["apple.usesNonExemptEncryption is not set"], {
      findings: [{ level: "blocker", msg: "Export compliance is not answered", fix: "Set apple.usesNonExemptEncryption in the config" }, { level: "ok", msg: "Build 190 is valid" }],
    }, 1],
    ["different things add up", ["no icon"], { findings: [{ level: "blocker", msg: "remove_ads is not on Google Play", fix: "ferroquill play products" }] }, 2],
    ["the config check alone", ["a", "b"], null, 2],
    ["the readiness report alone", [], { findings: [{ level: "blocker" }, { level: "warn" }] }, 1],
  ])("%s", (_case, texts, readiness, count) => {
    expect(check_blocker_count(texts, readiness as never)).toBe(count);
  });
});
