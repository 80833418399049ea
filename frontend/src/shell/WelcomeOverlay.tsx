// The welcome guide comes in its own chunk: most starts never open it.
import type { ComponentType } from "preact";
import { useEffect, useState } from "preact/hooks";

type Guide = ComponentType<{ onClose: () => void }>;
type LoadState = { guide: Guide } | { error: unknown } | null;

let loaded: Guide | null = null;

export function WelcomeOverlay({ onClose }: { onClose: () => void }) {
  const [state, set_state] = useState<LoadState>(() => (loaded ? { guide: loaded } : null));
  useEffect(() => {
    if (state !== null) return;
    let current = true;
    import("../screens/welcome/WelcomeGuide").then(
      (module) => {
        loaded = module.WelcomeGuide;
        if (current) set_state({ guide: module.WelcomeGuide });
      },
      (error: unknown) => current && set_state({ error }),
    );
    return () => {
      current = false;
    };
  }, [state]);
  if (state === null) return null;
  // A failed load belongs to the guide's error boundary, like any failure of the guide.
  if ("error" in state) throw state.error;
  const Guide = state.guide;
  return <Guide onClose={onClose} />;
}
