import { afterEach, describe, expect, it } from "vitest";
import { leave_question } from "../../src/shell/leave_question";
import { set_page_language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

describe("the question before the page is left", () => {
  it.each([
    [
      "en",
      ["Star Run", "Tide Notes", "Star Run"],
      {
        title: "Discard unsaved changes?",
        message: "Changes you have not saved in Star Run, Tide Notes are lost if you go on. Stay to keep them.",
        leave: "Discard",
        stay: "Stay",
      },
    ],
    [
      "en",
      [],
      { title: "Discard unsaved changes?", message: "Changes you have not saved are lost if you go on. Stay to keep them.", leave: "Discard", stay: "Stay" },
    ],
    [
      "tr",
      ["Star Run"],
      {
        title: "Kaydedilmemiş değişiklikler silinsin mi?",
        message: "Star Run içinde kaydetmediğiniz değişiklikler devam ederseniz kaybolur. Korumak için Vazgeç'i seçin.",
        leave: "Sil",
        stay: "Vazgeç",
      },
    ],
  ] as const)("in %s, naming %j, is the host's JSON text of the dialog", (language, names, question) => {
    set_page_language(language);
    expect(JSON.parse(leave_question(names))).toEqual(question);
  });
});
