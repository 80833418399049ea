import { page_text } from "../texts/page_text";
import { Dialog } from "../ui/Dialog";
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
