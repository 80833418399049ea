// @vitest-environment happy-dom
// What the console panels make of thin answers: a plan without answers or final button, and a
// browser run that left counts out.
import { render, type ComponentChild } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ConsoleFiller } from "../../../src/app/write/ConsoleFiller";
import { ConsolePlan } from "../../../src/app/write/ConsolePlan";
import { DataContext, type ReadServices } from "../../../src/data/data_context";
import { install_answering_host } from "../../support/answering_host";

let mount: HTMLElement | undefined;

afterEach(() => {
  if (mount) act(() => render(null, mount!));
  document.body.replaceChildren();
});

function show(view: ComponentChild): void {
  mount = document.createElement("div");
  document.body.append(mount);
  const services = { toast: vi.fn() } as unknown as ReadServices;
  act(() => render(<DataContext.Provider value={services}>{view}</DataContext.Provider>, mount!));
}

const settle = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));
const click = (text: string) => act(() => Array.from(document.querySelectorAll("button")).find((element) => element.textContent === text)!.click());
const notices = () => Array.from(document.querySelectorAll('[role="dialog"] .notice-text')).map((element) => element.textContent);

describe("a console plan without answers or final button", () => {
  it("has no answers section and names the final button with a dash", async () => {
    install_answering_host({ sidecar_call: () => ({ ok: true, data: { title: "Play app (Create app)", steps: [{ n: 1, text: "Open the page.", click: [] }] } }) });
    show(<ConsolePlan project="p1" form="play-app-record" />);
    click("Plan");
    await settle();
    expect(document.querySelector('[role="dialog"] h2')?.textContent).toBe("Play app (Create app)");
    expect(document.querySelector(".wf-count")).toBeNull();
    expect(document.querySelector(".wf-table")).toBeNull();
    expect(notices()).toContain("The final button (—) is yours. Never pressed by anyone else:");
  });
});

describe("a browser run that ended", () => {
  it("counts a missing number as zero and says when it only marked the fields", async () => {
    install_answering_host({
      sidecar_call: () => ({ ok: true, data: { title: "App Privacy", store: "apple", answers: [], uncertain: 0 } }),
      write_with_confirm: () => ({ confirmed: true, stage: "done", dryRun: { ok: true }, result: { ok: true, data: { highlighted: 4, fallback: true } } }),
    });
    show(<ConsoleFiller project="p1" form="apple-app-privacy" />);
    click("Fill in console");
    await settle();
    expect(document.querySelector('[role="dialog"]')?.textContent).toContain("The config has no answers for this form: every field is yours.");
    click("Open the browser");
    await settle();
    expect(notices().slice(-2)).toEqual([
      "Browser closed. Filled: 0, marked for you: 4. Check in the console that your answers are saved.",
      "The page did not look as expected, so ferroquill only marked the fields. Enter the answers yourself.",
    ]);
  });
});
