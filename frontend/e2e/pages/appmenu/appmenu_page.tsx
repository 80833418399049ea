// A page built only for the page tests: the data provider's apps, each a button with the app
// context menu, and the route the menu's actions went to.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { DataProvider, useDataValue } from "../../../src/data/data_provider";
import type { AppRecord } from "../../../src/lib/app_record";
import { app_menu, type AppMenuRoute } from "../../../src/menus/app_menu";
import { ContextMenuHost } from "../../../src/menus/ContextMenuHost";
import { useShowIgnored } from "../../../src/menus/show_ignored";
import { useContextMenu } from "../../../src/menus/use_context_menu";

const sides = (app: AppRecord) => [app.ios && "ios", app.android && "android"].filter(Boolean).join(" ");

function AppButtons() {
  const data = useDataValue();
  const menu = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const [route, go] = useState<AppMenuRoute>({ screen: "portfolio" });
  const shown = data.apps.filter((app) => showIgnored || !app.ignored);
  return (
    <main class="content">
      <h1>Apps</h1>
      <p id="route">{JSON.stringify(route)}</p>
      <ul>
        {shown.map((app) => (
          <li key={app.key}>
            <button
              type="button"
              class="btn"
              data-key={app.key}
              data-folder={app.project ? "yes" : "no"}
              data-sides={sides(app)}
              {...menu(() => app_menu(app, data, { route, go }, { showIgnored, setShowIgnored }), `app:${app.key}`)}
            >
              {app.name}
            </button>
          </li>
        ))}
      </ul>
    </main>
  );
}

render(
  <DataProvider>
    <ContextMenuHost>
      <AppButtons />
    </ContextMenuHost>
  </DataProvider>,
  document.getElementById("root") as HTMLElement,
);
