import { ShellPalette } from "../screens/palette/ShellPalette";
import { WritePreview } from "../ui/WritePreview";
import { ErrorBoundary } from "./ErrorBoundary";
import { useLoadedScreen } from "./lazy_screen";
import { ToastStack } from "./ToastStack";

// The guide opens once per workspace at most: it loads when first opened.
const load_welcome = () => import("../screens/welcome/WelcomeGuide").then((module) => module.WelcomeGuide);

function Welcome({ onClose }: { onClose: () => void }) {
  const Guide = useLoadedScreen(load_welcome);
  return Guide ? <Guide onClose={onClose} /> : null;
}

interface OverlaysProps {
  palette: boolean;
  welcome: boolean;
  onClosePalette: () => void;
  onCloseWelcome: () => void;
  /** The palette's next and previous app, in the side bar's order. */
  onStepApp: (delta: 1 | -1) => void;
}

/** What opens over the screens; a failure of one leaves the others and the page working. */
export function Overlays({ palette, welcome, onClosePalette, onCloseWelcome, onStepApp }: OverlaysProps) {
  return (
    <>
      {palette && (
        <ErrorBoundary where="palette">
          <ShellPalette stepApp={onStepApp} onClose={onClosePalette} />
        </ErrorBoundary>
      )}
      {welcome && (
        <ErrorBoundary where="welcome">
          <Welcome onClose={onCloseWelcome} />
        </ErrorBoundary>
      )}
      <ErrorBoundary where="toasts">
        <ToastStack />
      </ErrorBoundary>
      <ErrorBoundary where="preview">
        <WritePreview />
      </ErrorBoundary>
    </>
  );
}
