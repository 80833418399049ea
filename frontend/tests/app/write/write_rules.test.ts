import { describe, expect, it } from "vitest";
import { answer_chip, can_check, check_args, check_chip } from "../../../src/app/write/console_plan_model";
import { write_button_state } from "../../../src/app/write/write_button_state";
import { busy_mark } from "../../../src/data/write_busy";

describe("a write button of the hook", () => {
  const PUSH = { method: "listing.set", args: { locale: "en-US", field: "title" } };
  it.each([
    ["no write runs", null, PUSH, false, { busy: false, disabled: false }],
    ["its own flag", null, PUSH, true, { busy: false, disabled: true }],
    ["this very write runs", busy_mark("listing.set", { locale: "en-US", field: "title" }), PUSH, false, { busy: true, disabled: true }],
    ["the same method with other arguments runs", busy_mark("listing.set", { locale: "tr-TR", field: "title" }), PUSH, false, { busy: false, disabled: true }],
    ["another method with the same arguments runs", busy_mark("listing.push", PUSH.args), PUSH, false, { busy: false, disabled: true }],
    ["the same members in another order are other JSON text", busy_mark("listing.set", { field: "title", locale: "en-US" }), PUSH, false, { busy: false, disabled: true }],
  ])("%s", (_case, running, action, disabled, state) => {
    expect(write_button_state(running, action, disabled)).toEqual(state);
  });
});

describe("the console plan's chips", () => {
  it.each([
    ["certain", "ok", "cp.sCertain"],
    ["ask-owner", "warn", "cp.sAsk"],
    ["owner-check", "info", "cp.sCheck"],
    ["agreement", "bad", "cp.sAgreement"],
    ["later", "warn", "cp.sAsk"],
    ["constructor", "warn", "cp.sAsk"],
    [undefined, "warn", "cp.sAsk"],
  ])("answer status %s", (status, tone, text) => {
    expect(answer_chip(status)).toEqual({ tone, text });
  });

  it.each([
    ["match", "ok", "cp.vMatch"],
    ["mismatch", "bad", "cp.vMismatch"],
    ["not-found", "warn", "cp.vNotFound"],
    ["ask-owner", "warn", "cp.sAsk"],
    ["partial", "warn", "cp.vNotFound"],
    [undefined, "warn", "cp.vNotFound"],
  ])("check status %s", (status, tone, text) => {
    expect(check_chip(status)).toEqual({ tone, text });
  });
});

describe("the console plan's check", () => {
  it.each([
    ["a form the API checks needs no text", "apple-age-rating", "", false, true],
    ["a pasted-text form needs text", "play-content-rating", "  \n ", false, false],
    ["a pasted-text form with text", "play-content-rating", "Rating: PEGI 3", false, true],
    ["never twice at once", "apple-age-rating", "", true, false],
  ])("%s", (_case, form, pasted, busy, allowed) => {
    expect(can_check(form, pasted, busy)).toBe(allowed);
  });

  it("sends the trimmed text, and no text member when there is none", () => {
    expect(check_args("play-content-rating", "  Rating: PEGI 3\n")).toEqual({ form: "play-content-rating", text: "Rating: PEGI 3" });
    expect(check_args("apple-age-rating", "   ")).toEqual({ form: "apple-age-rating" });
  });
});
