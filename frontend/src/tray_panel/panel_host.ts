// The menu panel page's commands and events: one panel's view of the tray menu tree, every change
// of it made by the host. Failures of the commands are dropped: the panel stays as it was.
import { invoke_command, listen_event, page_host } from "../host/page_host";

export interface MenuItemNode {
  kind: "item";
  id: string;
  label: string;
  enabled: boolean;
}

export interface MenuSepNode {
  kind: "sep";
}

export interface MenuSubNode {
  kind: "sub";
  key: string;
  label: string;
  items: MenuNode[];
}

export type MenuNode = MenuItemNode | MenuSepNode | MenuSubNode;

/** What `menu_state` answers for the calling panel. */
export interface PanelState {
  label: string;
  path: string[];
  pinned: boolean;
  hasParent: boolean;
  focusFirst: boolean;
  nodes: MenuNode[];
}

export type PanelSignal = "pinned" | "unpinned" | "focus";

export interface PanelHost {
  state(): Promise<PanelState | null>;
  ready(width: number, height: number): void;
  open_sub(key: string, top: number, focus: boolean): void;
  pin_sub(key: string, top: number): void;
  close_subs(): void;
  close(refocus_parent: boolean): void;
  dismiss(): void;
  pin(pinned: boolean): void;
  select(id: string): void;
  start_dragging(): void;
  on_model(handler: (nodes: MenuNode[]) => void): () => void;
  on_signal(handler: (signal: PanelSignal) => void): () => void;
}

const is_text_list = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((entry) => typeof entry === "string");

/**
 * The panel state, when the answer has its shape. Only the members the page reads are checked; the
 * nodes themselves are read defensively where they are drawn.
 */
export function read_panel_state(answer: unknown): PanelState | null {
  if (typeof answer !== "object" || answer === null) return null;
  const state = answer as Record<string, unknown>;
  if (typeof state.label !== "string" || !is_text_list(state.path) || !Array.isArray(state.nodes)) return null;
  return {
    label: state.label,
    path: state.path,
    pinned: state.pinned === true,
    hasParent: state.hasParent === true,
    focusFirst: state.focusFirst === true,
    nodes: state.nodes as MenuNode[],
  };
}

function send(name: string, args: Record<string, unknown> = {}): void {
  invoke_command(name, args).catch(() => undefined);
}

/** Hands back the release at once; a release before the subscription holds waits for it. */
function subscribe(event: string, handler: (payload: unknown) => void): () => void {
  const pending = listen_event(event, handler).catch(() => null);
  return () => {
    void pending.then((unlisten) => unlisten?.()).catch(() => undefined);
  };
}

export const panel_host: PanelHost = {
  state: async () => {
    try {
      return read_panel_state(await invoke_command("menu_state"));
    } catch {
      return null;
    }
  },
  ready: (width, height) => send("menu_ready", { width, height }),
  open_sub: (key, top, focus) => send("menu_open_sub", { key, top, focus }),
  pin_sub: (key, top) => send("menu_pin_sub", { key, top }),
  close_subs: () => send("menu_close_subs"),
  close: (refocus_parent) => send("menu_close", { refocusParent: refocus_parent }),
  dismiss: () => send("menu_dismiss"),
  pin: (pinned) => send("menu_pin", { pinned }),
  select: (id) => send("menu_select", { id }),
  start_dragging: () => {
    page_host()?.startDragging().catch(() => undefined);
  },
  on_model: (handler) =>
    subscribe("menu-model", (payload) => {
      if (Array.isArray(payload)) handler(payload as MenuNode[]);
    }),
  on_signal: (handler) =>
    subscribe("menu-panel", (payload) => {
      if (payload === "pinned" || payload === "unpinned" || payload === "focus") handler(payload);
    }),
};
