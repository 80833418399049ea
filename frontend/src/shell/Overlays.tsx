import { WelcomeGuide } from "../screens/welcome/WelcomeGuide";
import { page_text } from "../texts/page_text";
import { Dialog } from "../ui/Dialog";
import { WritePreview } from "../ui/WritePreview";
import { ErrorBoundary } from "./ErrorBoundary";
import { ToastStack } from "./ToastStack";

interface OverlaysProps {
  palette: boolean;
  welcome: boolean;
  onClosePalette: () => void;
  onCloseWelcome: () => void;
}

/** What opens over the screens; a failure of one leaves the others and the page working. */
export function Overlays({ palette, welcome, onClosePalette, onCloseWelcome }: OverlaysProps) {
  return (
    <>
      {palette && (
        <ErrorBoundary where="palette">
          <Dialog title={page_text("palette.title")} icon="search" onClose={onClosePalette}>
            <p class="muted">{page_text("nav.notBuilt")}</p>
          </Dialog>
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
