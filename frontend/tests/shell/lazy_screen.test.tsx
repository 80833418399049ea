// @vitest-environment happy-dom
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ErrorBoundary } from "../../src/shell/ErrorBoundary";
import { useLoadedScreen } from "../../src/shell/lazy_screen";
import type { Screen } from "../../src/shell/screen_props";
import { install_recording_host } from "../support/recording_host";

let mount: HTMLElement;

beforeEach(() => {
  mount = document.createElement("div");
  document.body.append(mount);
  install_recording_host();
});

afterEach(() => {
  render(null, mount);
  mount.remove();
});

const Loaded: Screen = () => <p>loaded screen</p>;

function Lazy({ load }: { load: () => Promise<Screen> }) {
  const Shown = useLoadedScreen(load);
  return Shown ? <Shown app={null} tab={null} section={null} /> : <p>loading</p>;
}

async function show(load: () => Promise<Screen>, where: string, wait = true): Promise<void> {
  await act(async () => {
    render(
      <ErrorBoundary where={where}>
        <Lazy load={load} />
      </ErrorBoundary>,
      mount,
    );
  });
  if (wait) await settle();
}

/** Lets the chunk's promise settle and the screen draw what it brought. */
async function settle(): Promise<void> {
  await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

const button = (label: string) => [...mount.querySelectorAll("button")].find((node) => node.textContent === label);

describe("screens loaded on first use", () => {
  it("loads a screen's chunk once, however often the screen is opened", async () => {
    const load = vi.fn(() => Promise.resolve(Loaded));
    await show(load, "screen once");
    expect(mount.textContent).toBe("loaded screen");
    render(null, mount);
    await show(load, "screen once", false);
    // Drawn at once the second time, without a loading pass.
    expect(mount.textContent).toBe("loaded screen");
    expect(load).toHaveBeenCalledTimes(1);
  });

  it("shows a failed load in the screen's boundary and loads again on a retry", async () => {
    const load = vi.fn<() => Promise<Screen>>().mockRejectedValueOnce(new Error("chunk missing")).mockResolvedValue(Loaded);
    await show(load, "screen retry");
    expect(mount.textContent).toContain("chunk missing");
    act(() => button("Try again")?.click());
    await settle();
    expect(mount.textContent).toBe("loaded screen");
    expect(load).toHaveBeenCalledTimes(2);
  });
});
