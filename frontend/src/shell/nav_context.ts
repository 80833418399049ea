// How screens move the main window elsewhere; the shell provides it.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { ScreenRoute } from "./route";

export interface Nav {
  route: ScreenRoute;
  /** Shows the route and scrolls the screen area to its top. */
  go(route: ScreenRoute): void;
  openPalette(): void;
  openWelcome(): void;
}

export const NavCtx = createContext<Nav | null>(null);

export function useNav(): Nav {
  const nav = useContext(NavCtx);
  if (nav === null) throw new Error("useNav outside NavCtx");
  return nav;
}
