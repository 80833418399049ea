// A page built only for the page tests: the portfolio screen over the data provider, inside a
// stand-in for the shell that shows where the screen sent the window and offers the exports.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { DataProvider } from "../../../src/data/data_provider";
import { ExportMenu } from "../../../src/exports/ExportMenu";
import { PrefsProvider } from "../../../src/main/PrefsProvider";
import { ContextMenuHost } from "../../../src/menus/ContextMenuHost";
import { PortfolioScreen } from "../../../src/screens/portfolio/PortfolioScreen";
import { NavCtx, type Nav } from "../../../src/shell/nav_context";
import { PORTFOLIO_ROUTE, type ScreenRoute } from "../../../src/shell/route";

function StandInShell() {
  const [route, go] = useState<ScreenRoute>(PORTFOLIO_ROUTE);
  const [welcomes, set_welcomes] = useState(0);
  const nav: Nav = { route, go, openPalette: () => {}, openWelcome: () => set_welcomes((count) => count + 1) };
  return (
    <NavCtx.Provider value={nav}>
      <header class="test-shell">
        <ExportMenu />
        <output id="route">{JSON.stringify(route)}</output>
        <output id="welcomes">{welcomes}</output>
      </header>
      <main class="content">
        <PortfolioScreen />
      </main>
    </NavCtx.Provider>
  );
}

render(
  <PrefsProvider>
    <DataProvider>
      <ContextMenuHost>
        <StandInShell />
      </ContextMenuHost>
    </DataProvider>
  </PrefsProvider>,
  document.getElementById("root") as HTMLElement,
);
