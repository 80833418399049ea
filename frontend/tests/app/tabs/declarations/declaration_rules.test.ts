import { describe, expect, it } from "vitest";
import type { Declarations } from "../../../../src/app/tabs/declarations/declarations_data";
import { CONSOLE_FORMS } from "../../../../src/lib/console_forms";
import {
  category_text,
  console_steps,
  data_deletion,
  deletion_text,
  demo_account,
  encryption_push_hint,
  info_facts,
  needs_app_record,
  notes_meter,
  privacy_page,
  upload_state,
} from "../../../../src/app/tabs/declarations/declaration_rules";
import { asks_partial_deletion, play_code_label, purpose_key, upload_change_line } from "../../../../src/app/tabs/declarations/play_codes";

describe("Play codes as labels", () => {
  it.each([
    ["PSL_USER_ID", false, "User ID"],
    ["PSL_SMS_HISTORY", false, "SMS history"],
    ["PSL_APP_INTERACTIONS", false, "App interactions"],
    ["PSL_DEVICE_ID", false, "Device ID"],
    // "id" only as a whole word: "idle" and "android" stay as they are.
    ["PSL_IDLE_ANDROID_STATE", false, "Idle android state"],
    ["PSL_ACM_USER_ID_PASSWORD", true, "User ID password"],
    ["PSL_ACM_NONE", true, "None"],
    // Only account creation codes lose "ACM_".
    ["PSL_ACM_NONE", false, "Acm none"],
    ["CUSTOM_CODE", false, "Custom code"],
  ])("%s (account creation: %s) reads %s", (code, account, label) => {
    expect(play_code_label(code, account)).toBe(label);
  });

  it.each([
    ["analytics", "ds.analytics"],
    ["account", "ds.account"],
    ["fraud", "ds.fraud"],
    ["something_new", "ds.functionality"],
  ])("purpose %s reads as %s", (purpose, key) => {
    expect(purpose_key(purpose)).toBe(key);
  });

  it.each([
    [["PSL_ACM_NONE"], false],
    [["PSL_ACM_USER_ID_PASSWORD", "PSL_ACM_NONE"], false],
    [["PSL_ACM_USER_ID_PASSWORD"], true],
    [[], true],
    [null, true],
  ])("account creation %j asks about partial deletion: %s", (codes, asks) => {
    expect(asks_partial_deletion(codes)).toBe(asks);
  });

  it.each([
    [{ question: "PSL_DATA_USAGE_RESPONSES:PSL_DEVICE_ID:SHARED", response: "PSL_DATA_USAGE_SHARED", from: null, to: "true" }, "PSL_DEVICE_ID:SHARED · PSL_DATA_USAGE_SHARED: ∅ → true"],
    [{ question: "PSL_DATA_COLLECTION_COLLECTS_PERSONAL_DATA", from: "false", to: "" }, "PSL_DATA_COLLECTION_COLLECTS_PERSONAL_DATA: false → ∅"],
  ])("an upload change reads as one line", (change, line) => {
    expect(upload_change_line(change)).toBe(line);
  });
});

describe("the data deletion answer", () => {
  it.each([
    [{ dataDeletion: true, dataDeletionSource: "privacy policy", dataDeletionUrl: "https://x.example/delete" }, { answer: "yes", source: "privacy policy", url: "https://x.example/delete" }],
    // An unanswered dataDeletion leaves the word to the older member.
    [{ dataDeletion: null, partialDeletion: true }, { answer: "yes", source: "dataSafety.partialDeletion", url: null }],
    [{ dataDeletion: false, partialDeletion: true }, { answer: "no", source: null, url: null }],
    [{ partialDeletion: "auto90" }, { answer: "auto90", source: "dataSafety.partialDeletion", url: null }],
    [{ partialDeletion: false }, { answer: "no", source: "dataSafety.partialDeletion", url: null }],
    [{ partialDeletion: null }, { answer: null, source: null, url: null }],
    [{}, { answer: null, source: null, url: null }],
  ])("%j gives %j", (safety, deletion) => {
    expect(data_deletion(safety)).toEqual(deletion);
  });

  it.each([
    ["auto90", "No, deleted automatically within 90 days", "ok"],
    ["yes", "Yes", "neutral"],
    ["no", "No", "neutral"],
    [null, "Not answered", "warn"],
  ] as const)("%s reads %s in the %s tone", (answer, text, tone) => {
    expect(deletion_text(answer)).toEqual({ text, tone });
  });
});

describe("the review notes' byte bar", () => {
  it.each([
    [0, 4000, "ok", 0],
    [3600, 4000, "ok", 0.9],
    [3700, 4000, "warn", 0.925],
    [4000, 4000, "warn", 1],
    [4001, 4000, "bad", 4001 / 4000],
    [null, 4000, "ok", 0],
    [120, 0, "neutral", null],
    [120, null, "neutral", null],
  ] as const)("%s bytes of %s are %s", (bytes, max, tone, share) => {
    expect(notes_meter(bytes, max)).toEqual({ tone, share });
  });
});

describe("what the cards hide, mask and disable", () => {
  it.each([
    [{ demoAccount: "review@x.example", signInRequired: true }, "review@x.example · ••••••••", "neutral"],
    [{ demoAccount: "", signInRequired: true }, "Missing", "bad"],
    [{ demoAccount: "", signInRequired: false }, "none needed", "neutral"],
    [{ signInRequired: null }, "none needed", "neutral"],
  ])("demo account of %j reads %s", (review, text, tone) => {
    expect(demo_account(review)).toEqual({ text, tone });
  });

  it.each([
    [null, "Answer apple.usesNonExemptEncryption in the config first"],
    [undefined, "Answer apple.usesNonExemptEncryption in the config first"],
    [true, null],
    [false, null],
  ])("encryption %s disables the build answer with %s", (encryption, hint) => {
    expect(encryption_push_hint(encryption)).toBe(hint);
  });

  it.each([
    [{ apple: true, play: false }, { ascAppId: null }, true],
    [{ apple: true, play: false }, { ascAppId: "6450001234" }, false],
    [{ apple: true, play: false }, null, false],
    [{ apple: false, play: true }, { ascAppId: null }, false],
  ])("sections %j with the iOS side %j need the app record: %s", (sections, ios, needed) => {
    expect(needs_app_record(sections, ios)).toBe(needed);
  });

  it("opens App Privacy beside the app's distribution page", () => {
    expect(privacy_page("https://appstoreconnect.apple.com/apps/6450001234/distribution")).toBe("https://appstoreconnect.apple.com/apps/6450001234/distribution/privacy");
  });

  it.each([
    [{}, "never"],
    [{ uploaded: null }, "never"],
    [{ uploaded: { at: "2026-11-14T09:00:00Z", changes: [] } }, "same"],
    [{ uploaded: { at: "2026-11-14T09:00:00Z", changes: [{ question: "Q", from: "a", to: "b" }] } }, "changed"],
  ])("upload %j is %s", (safety, kind) => {
    expect(upload_state(safety).kind).toBe(kind);
  });
});

describe("the info sheet's facts", () => {
  const both: Declarations = {
    stores: { apple: true, play: true },
    ask: [{ area: "appInfo", text: "UGC?" }],
    appInfo: { categories: { primary: "GAMES", primarySubOne: "GAMES_ARCADE", primarySubTwo: null }, free: true },
    encryption: null,
    dataSafety: { collectsData: true },
  };

  it("lists the open questions, the App Store's app info and Play's collection answer, warning where unanswered", () => {
    expect(info_facts(both)).toEqual([
      { label: "Open questions", value: "1", tone: "warn" },
      { label: "Category", value: "Games / Arcade", tone: "neutral" },
      { label: "Price", value: "Free, every territory", tone: "neutral" },
      { label: "Export compliance", value: "Not answered", tone: "warn" },
      { label: "Collects or shares data", value: "Yes", tone: "neutral" },
    ]);
  });

  it("leaves out what a store section the config lacks would say", () => {
    const play_only: Declarations = { ...both, stores: { apple: false, play: true }, ask: [], dataSafety: { collectsData: null } };
    expect(info_facts(play_only)).toEqual([
      { label: "Open questions", value: "None", tone: "neutral" },
      { label: "Collects or shares data", value: "Not answered", tone: "warn" },
    ]);
  });

  it.each<[string, string | null, string | null, string | null, string | null]>([
    ["a game with two subcategories", "GAMES", "GAMES_ARCADE", "GAMES_ACTION", "Games / Arcade / Action"],
    ["a category of several words", "FOOD_AND_DRINK", null, null, "Food and drink"],
    ["a subcategory of several words", "GAMES", "GAMES_ROLE_PLAYING", null, "Games / Role playing"],
    ["no category", null, null, null, null],
  ])("names the category of %s as the app info editor does", (_case, primary, primarySubOne, primarySubTwo, expected) => {
    expect(category_text({ primary, primarySubOne, primarySubTwo })).toBe(expected);
  });

  it("warns about a missing category and names a paid app and a decided encryption", () => {
    const paid: Declarations = { stores: { apple: true }, appInfo: { categories: null, free: false }, encryption: true };
    expect(info_facts(paid).slice(1)).toEqual([
      { label: "Category", value: "Not set", tone: "warn" },
      { label: "Price", value: "Paid (set in App Store Connect)", tone: "neutral" },
      { label: "Export compliance", value: "Uses non-exempt encryption", tone: "neutral" },
    ]);
  });
});

describe("the console steps of the stores the config has", () => {
  it.each([
    [{ apple: true, play: true }, 10, 6],
    [{ apple: true, play: false }, 3, 3],
    [{ apple: false, play: true }, 7, 3],
    [{ apple: false, play: false }, 0, 0],
  ])("%j: %s forms, %s of them fillable", (sections, forms, fillable) => {
    const steps = console_steps(CONSOLE_FORMS, sections);
    expect(steps).toHaveLength(forms);
    expect(steps.filter((step) => step.fillable)).toHaveLength(fillable);
    expect(steps.every((step) => sections[step.store])).toBe(true);
  });
});
