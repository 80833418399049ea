// A page built only for the page tests: the dependencies screen inside the providers the shell
// puts around it, with the toasts listed plainly beside it.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { PrefsProvider } from "../../../src/main/PrefsProvider";
import { DataProvider } from "../../../src/data/data_provider";
import { useToasts } from "../../../src/data/progress_hooks";
import { DependenciesScreen } from "../../../src/screens/tools/DependenciesScreen";
import { NavCtx, type Nav } from "../../../src/shell/nav_context";
import type { ScreenRoute } from "../../../src/shell/route";

function Toasts() {
  const toasts = useToasts();
  return (
    <aside aria-label="Toasts">
      <ul id="toasts">
        {toasts.map((toast) => (
          <li key={toast.id} data-kind={toast.kind}>
            <strong>{toast.title}</strong> <span>{toast.detail}</span>
          </li>
        ))}
      </ul>
    </aside>
  );
}

function TestPage() {
  const [route, go] = useState<ScreenRoute>({ screen: "dependencies" });
  const nav: Nav = { route, go, openPalette: () => {}, openWelcome: () => {} };
  return (
    <NavCtx.Provider value={nav}>
      <main class="content">
        <DependenciesScreen />
      </main>
      <Toasts />
    </NavCtx.Provider>
  );
}

render(
  <PrefsProvider>
    <DataProvider>
      <TestPage />
    </DataProvider>
  </PrefsProvider>,
  document.getElementById("root") as HTMLElement,
);
