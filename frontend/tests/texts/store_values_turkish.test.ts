// Words the stores send (build states, Apple's verdicts, metric names, Google's errors) reach the page
// through helpers; in a Turkish page each of them must come out Turkish, not as the store spells it.
import { afterEach, describe, expect, it } from "vitest";
import { goal_text, metric_name_text } from "../../src/app/tabs/health/health_tiles";
import { beta_state_text } from "../../src/app/tabs/testflight/testflight_rules";
import { set_page_language, type Language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

const in_language = (language: Language, text: () => string): string => {
  set_page_language(language);
  return text();
};

describe("store words in the page language", () => {
  it.each<[string, () => string, string, string]>([
    ["a build in beta testing", () => beta_state_text("IN_BETA_TESTING"), "in beta testing", "beta testinde"],
    ["a build ready for beta submission", () => beta_state_text("READY_FOR_BETA_SUBMISSION"), "ready for beta submission", "beta gönderimine hazır"],
    ["Apple's verdict fair", () => goal_text("fair"), "fair", "orta"],
    ["Apple's verdict poor", () => goal_text("poor"), "poor", "zayıf"],
    ["the launch time metric", () => metric_name_text("launchTime"), "launchTime", "Açılış süresi"],
  ])("%s", (_case, text, english, turkish) => {
    expect(in_language("en", text)).toBe(english);
    expect(in_language("tr", text)).toContain(turkish);
    expect(in_language("tr", text)).not.toContain(english);
  });

  it.each<[string, () => string, string]>([
    ["a build state without a text", () => beta_state_text("PROCESSING_EXCEPTION"), "processing exception"],
    ["a verdict without a text", () => goal_text("excellent"), "excellent"],
    ["a metric without a text", () => metric_name_text("gpuTime"), "gpuTime"],
  ])("shows %s as the store sends it", (_case, text, expected) => {
    expect(in_language("tr", text)).toBe(expected);
  });
});
