import { Component, type ComponentChildren } from "preact";
import { useEffect, useRef } from "preact/hooks";
import "../lib/crash/page_globals";
import { DataProvider } from "../data/data_provider";
import { describe_error, error_stack } from "../lib/crash/describe_error";
import { report_crash } from "../lib/crash/install_crash_handlers";
import { ContextMenuHost } from "../menus/ContextMenuHost";
import { CardFeeder } from "../card/feed/CardFeeder";
import { ErrorBoundary } from "../shell/ErrorBoundary";
import { PORTFOLIO_ROUTE, without_section, type ScreenRoute } from "../shell/route";
import { Shell } from "../shell/Shell";
import { useKeptViewSpot } from "../shell/use_kept_view_spot";
import { resolve_language, show_page_language } from "../texts/page_text";
import { usePrefs } from "../texts/prefs_context";
import { useLoadedLanguage } from "../texts/use_loaded_language";
import { PrefsProvider } from "./PrefsProvider";

/**
 * Catches what escapes every other boundary, a failing full-window panel included: the tree is gone,
 * so the boot script's panel takes over.
 */
class RootBoundary extends Component<{ children: ComponentChildren }, { failed: boolean }> {
  override state = { failed: false };

  override componentDidCatch(error: unknown): void {
    report_crash("preact (uncaught)", error);
    this.setState({ failed: true });
    globalThis.__ferroquillBlank?.(describe_error(error), error_stack(error));
  }

  override render() {
    return this.state.failed ? null : this.props.children;
  }
}

function Booted({ children }: { children: ComponentChildren }) {
  // The boot script's sign that the page drew.
  useEffect(() => document.documentElement.setAttribute("data-booted", "1"), []);
  return <>{children}</>;
}

/**
 * Every text below looks up the language set here; a new language draws the shell anew, on the
 * screen the last one showed, scrolled as it was and with the focus where it was. The export
 * registry is page-wide, so the menu host needs no holder.
 */
function InPageLanguage() {
  const { prefs } = usePrefs();
  const language = useLoadedLanguage(resolve_language(prefs.lang, navigator.language));
  const shown_route = useRef<ScreenRoute>(PORTFOLIO_ROUTE);
  useKeptViewSpot(language);
  show_page_language(language, document.documentElement);
  return (
    <ContextMenuHost>
      <Shell key={language} startRoute={shown_route.current} onRoute={(route) => (shown_route.current = without_section(route))} />
    </ContextMenuHost>
  );
}

export function PageRoot() {
  return (
    <RootBoundary>
      {/* Outside the full-window boundary: its panel is a drawn page, which the boot script leaves alone. */}
      <Booted>
        <ErrorBoundary where="app" full>
          <PrefsProvider>
            <DataProvider>
              <CardFeeder />
              <InPageLanguage />
            </DataProvider>
          </PrefsProvider>
        </ErrorBoundary>
      </Booted>
    </RootBoundary>
  );
}
