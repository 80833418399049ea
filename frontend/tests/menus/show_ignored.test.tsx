// @vitest-environment happy-dom
import { h, render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { read_show_ignored, useShowIgnored } from "../../src/menus/show_ignored";

let mount: HTMLElement;

beforeEach(() => {
  localStorage.clear();
  mount = document.createElement("div");
  document.body.append(mount);
});

afterEach(() => {
  render(null, mount);
  mount.remove();
  vi.restoreAllMocks();
});

function Toggle({ id }: { id: string }) {
  const [shown, set_shown] = useShowIgnored();
  return h("button", { id, onClick: () => set_shown(!shown) }, shown ? "hide" : "show");
}

const texts = () => [...mount.querySelectorAll("button")].map((button) => button.textContent);

describe("the show-ignored flag", () => {
  it("starts from storage and follows a change made by any component, storage included", async () => {
    localStorage.setItem("ferroquill.showIgnored", "1");
    await act(() => render(h("div", null, h(Toggle, { id: "side" }), h(Toggle, { id: "portfolio" })), mount));
    expect(texts()).toEqual(["hide", "hide"]);
    await act(() => mount.querySelector<HTMLButtonElement>("#side")?.click());
    expect(texts()).toEqual(["show", "show"]);
    expect(localStorage.getItem("ferroquill.showIgnored")).toBe("0");
    await act(() => mount.querySelector<HTMLButtonElement>("#portfolio")?.click());
    expect(texts()).toEqual(["hide", "hide"]);
  });

  it.each([
    ["any other stored text", () => localStorage.setItem("ferroquill.showIgnored", "true")],
    [
      "storage that cannot be read",
      () =>
        vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
          throw new Error("denied");
        }),
    ],
  ])("reads as off with %s", (_case, arrange) => {
    arrange();
    expect(read_show_ignored()).toBe(false);
  });
});
