import { ShellPalette } from "../screens/palette/ShellPalette";
import { WelcomeGuide } from "../screens/welcome/WelcomeGuide";
import { WritePreview } from "../ui/WritePreview";
import { ErrorBoundary } from "./ErrorBoundary";
import { ToastStack } from "./ToastStack";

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
          <WelcomeGuide onClose={onCloseWelcome} />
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
