// The panel's link to the host: who it is, the live tree, the pinned flag and focus requests.
import { useEffect, useRef, useState } from "preact/hooks";
import type { MenuNode, PanelHost, PanelState } from "./panel_host";

export interface PanelLink {
  state: PanelState | null;
  pinned: boolean;
  /** Grows by one with every focus handed back by a closed sub-panel. */
  focus_requests: number;
}

export function usePanelState(host: PanelHost, on_tree: (tree: MenuNode[]) => void): PanelLink {
  const [state, set_state] = useState<PanelState | null>(null);
  const [pinned, set_pinned] = useState(false);
  const [focus_requests, set_focus_requests] = useState(0);
  const tree_handler = useRef(on_tree);
  tree_handler.current = on_tree;

  useEffect(() => {
    let live = true;
    const stop_model = host.on_model((tree) => tree_handler.current(tree));
    const stop_signal = host.on_signal((signal) => {
      if (signal === "focus") set_focus_requests((count) => count + 1);
      else set_pinned(signal === "pinned");
    });
    void host.state().then((answer) => {
      if (!live || !answer) return;
      set_pinned(answer.pinned);
      set_state(answer);
      tree_handler.current(answer.nodes);
    });
    return () => {
      live = false;
      stop_model();
      stop_signal();
    };
  }, [host]);

  return { state, pinned, focus_requests };
}
