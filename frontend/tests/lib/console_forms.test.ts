import { afterEach, describe, expect, it } from "vitest";
import { CONSOLE_FORMS, console_form, console_form_description, console_form_name } from "../../src/lib/console_forms";
import { DICTIONARIES } from "../../src/texts/dictionaries";
import { set_page_language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

describe("the console form table", () => {
  it.each([
    ["apple-app-record", "apple", "App Store app record"],
    ["apple-age-rating", "apple", "App Store age rating"],
    ["apple-app-privacy", "apple", "App Privacy"],
    ["play-app-record", "play", "Play app (Create app)"],
    ["play-content-rating", "play", "Play content rating"],
    ["play-target-audience", "play", "Play target audience and content"],
    ["play-production-countries", "play", "Production countries"],
    ["play-production-release", "play", "Send changes for review"],
    ["play-games-services", "play", "Play Games Services setup"],
    ["play-publish-changes", "play", "Publish approved changes"],
  ])("has %s on the %s side, named %j", (id, store, name) => {
    expect(console_form(id)?.store).toBe(store);
    expect(console_form_name(id)).toBe(name);
  });

  it("holds ten forms, each once, with a one-line name and description in both languages", () => {
    expect(new Set(CONSOLE_FORMS.map((form) => form.id)).size).toBe(10);
    const keys = CONSOLE_FORMS.flatMap((form) => [form.nameKey, form.descriptionKey]);
    const texts = [DICTIONARIES.en, DICTIONARIES.tr].flatMap((dictionary) => keys.map((key) => dictionary[key] ?? ""));
    expect(texts.filter((text) => text.trim() === "" || text.includes("\n"))).toEqual([]);
  });

  it("names a form it does not know after the card every form sits in", () => {
    expect([console_form_name("play-nowhere"), console_form_description("play-nowhere")]).toEqual([
      "Console steps without an API",
      "",
    ]);
    set_page_language("tr");
    expect(console_form_name("play-nowhere")).toBe("API'si olmayan konsol adımları");
    expect(console_form_name("apple-app-privacy")).toBe("Uygulama Gizliliği");
  });
});
