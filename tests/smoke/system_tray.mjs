// An X11 system tray (trayer) for the real-program tests of the tray icon, at the screen's bottom
// right, and what the tests look for in it.
import { execFileSync } from "node:child_process";
import { find_window, start_helper, wait_for, WAIT_LIMIT_MS, window_geometry, xdotool } from "./program_harness.mjs";

/** X, Y, WIDTH and HEIGHT of the first visible window whose name matches, or undefined. */
export function geometry(name) {
  const window = find_window(name);
  return window === undefined ? undefined : window_geometry(window);
}

/** Starts the X11 system tray; a tray that dies while it starts is started once more. Answers its window and geometry. */
export async function start_tray() {
  for (let attempt = 1; ; attempt += 1) {
    const { child: trayer } = start_helper("trayer", ["--edge", "bottom", "--align", "right", "--widthtype", "pixel",
      "--width", "40", "--heighttype", "pixel", "--height", "30", "--SetDockType", "true",
      "--transparent", "false"]);
    try {
      return await wait_for("the system tray", async () => {
        if (trayer.exitCode !== null || trayer.signalCode !== null) {
          throw new Error(`trayer ended (${trayer.exitCode ?? trayer.signalCode})`);
        }
        const window = find_window("^panel$");
        return window === undefined ? undefined : { window, ...window_geometry(window) };
      }, WAIT_LIMIT_MS);
    } catch (error) {
      trayer.kill("SIGKILL");
      if (attempt === 2) throw error;
      console.log(`- the tray did not come up (${error.message}); once more`);
    }
  }
}

/** Waits until the program's icon sits in the tray: clicks on it reach the program only then. */
export function wait_for_icon(tray) {
  return wait_for("the program's icon in the tray", async () =>
    /ferroquill/i.test(execFileSync("xwininfo", ["-tree", "-id", tray.window], { encoding: "utf8" })) ? true : undefined,
  WAIT_LIMIT_MS, 250);
}

/** The middle of the tray, where the program's only icon sits. */
export const icon_point = (tray) => ({ x: tray.X + Math.floor(tray.WIDTH / 2), y: tray.Y + Math.floor(tray.HEIGHT / 2) });

/** Clicks the tray icon with the mouse button (1 left, 3 right). */
export function click_icon(tray, button) {
  const { x, y } = icon_point(tray);
  xdotool("mousemove", String(x), String(y), "click", String(button));
}

const MENU_TYPES = /_NET_WM_WINDOW_TYPE_(POPUP_MENU|DROPDOWN_MENU|MENU)\b/;

/** The menus of the program with this process id that are on screen now: their geometries. */
export function menu_windows(pid) {
  let ids;
  try {
    ids = xdotool("search", "--onlyvisible", "--pid", String(pid)).trim().split("\n").filter(Boolean);
  } catch {
    return []; // xdotool fails when nothing matches
  }
  return ids
    .filter((id) => {
      try {
        return MENU_TYPES.test(execFileSync("xprop", ["-id", id, "_NET_WM_WINDOW_TYPE"], { encoding: "utf8" }));
      } catch {
        return false; // gone meanwhile
      }
    })
    .map((id) => ({ id, ...window_geometry(id) }));
}
