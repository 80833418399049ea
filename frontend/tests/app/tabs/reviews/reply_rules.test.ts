import { describe, expect, it } from "vitest";
import { offers_incentive, reply_buttons, reply_length, reply_warning, type ReplyDraft } from "../../../../src/app/tabs/reviews/reply_rules";

const text_of = (length: number) => "a".repeat(length);

describe("reply length and warnings", () => {
  it.each([
    ["play", 350, null],
    ["play", 351, "tooLong"],
    ["apple", 5970, null],
    ["apple", 5971, "tooLong"],
  ] as const)("a %s reply of %i characters warns %s", (store, length, warning) => {
    expect(reply_warning(text_of(length), store)).toBe(warning);
  });

  it("counts code points of the trimmed text", () => {
    expect(reply_length("  😀é\n")).toBe(2);
    expect(reply_warning(`${"😀".repeat(350)}   `, "play")).toBeNull();
  });

  it("puts the incentive warning before the length warning", () => {
    expect(reply_warning(`Please leave us 5 stars. ${text_of(400)}`, "play")).toBe("incentive");
  });
});

describe("incentive patterns", () => {
  it.each([
    "Rate us 5 stars and we will be happy",
    "We give FREE coins to everyone",
    "Get a bonus of 100 shiny gems",
    "Enjoy your gift: 3 extra lives!",
    "Please change your rating",
    "Could you update review now?",
    "raise stars please",
    "five-star apps only",
    "a 5star game",
    "review   us",
  ])("flags %j", (text) => {
    expect(offers_incentive(text)).toBe(true);
  });

  it.each([
    "Thanks for playing, the update is out now.",
    "Free to play. Coins are earned in game.",
    "Free updates\ncoins stay yours",
    `a free ${"x".repeat(45)} coin`,
    "We changed the rating screen",
    "The 15 stars bug is fixed",
    "Please review usage limits",
    "Our freedom of coins",
  ])("leaves %j alone", (text) => {
    expect(offers_incentive(text)).toBe(false);
  });
});

describe("save, approve and send", () => {
  const draft = (over: Partial<ReplyDraft> = {}): ReplyDraft => ({ file: "replies/play-1.md", reply: "Thanks!", issues: [], approved: false, ...over });

  it.each([
    ["an unchanged draft", draft(), "Thanks!", { unsaved: false, canSave: false, canApprove: true, canUnapprove: false, canSend: false }],
    ["a stored reply with a trailing line break", draft({ reply: "Thanks!\n" }), "Thanks!\n", { unsaved: false, canApprove: true }],
    ["an edit", draft(), "Thanks a lot!", { unsaved: true, canSave: true, canApprove: false }],
    ["a text that begins with -", draft(), " -rm", { unsaved: true, canSave: false }],
    ["an empty text", draft(), "   ", { unsaved: true, canSave: false }],
    ["351 characters on Google Play", draft(), text_of(351), { canSave: true }],
    ["6000 characters", draft(), text_of(6000), { canSave: true }],
    ["6001 characters", draft(), text_of(6001), { canSave: false }],
    ["an approved draft", draft({ approved: true }), "Thanks!", { canApprove: false, canUnapprove: true, canSend: true }],
    ["an edited approved draft", draft({ approved: true }), "Thanks again", { canSave: true, canUnapprove: false, canSend: false }],
    ["an approved draft with an error", draft({ approved: true, issues: [{ level: "error", msg: "an e-mail" }] }), "Thanks!", { canSend: false, errors: true }],
    ["a draft with an error", draft({ issues: [{ level: "error", msg: "too long" }] }), "Thanks!", { canApprove: false }],
    ["a draft with a warning only", draft({ issues: [{ level: "warn", msg: "short" }] }), "Thanks!", { canApprove: true, errors: false }],
    ["a draft without a reply", draft({ reply: null }), "", { unsaved: false, canApprove: false }],
  ])("%s", (_name, given, text, expected) => {
    expect(reply_buttons(given, text)).toMatchObject(expected);
  });
});
