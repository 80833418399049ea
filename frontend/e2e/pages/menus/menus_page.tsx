// A page built only for the page tests: components with menus, text fields and a tab strip, each
// action written to the log line so that a test can see what ran.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { ContextMenuHost } from "../../../src/menus/ContextMenuHost";
import { SEPARATOR } from "../../../src/menus/menu_entry";
import { useContextMenu, useEditContextMenu, useMenuButton } from "../../../src/menus/use_context_menu";
import { TabStrip, type TabItem } from "../../../src/ui/TabStrip";

function log(text: string) {
  const line = document.getElementById("log");
  if (line) line.textContent = text;
}

function ReleaseCard() {
  const menu = useContextMenu();
  const [ignored, set_ignored] = useState(false);
  return (
    <button
      type="button"
      id="release"
      class="btn"
      {...menu(() => [
        { label: "Open", icon: "external", onSelect: () => log("open") },
        { label: "Copy name", icon: "copy", onSelect: () => log("copy name") },
        SEPARATOR,
        {
          label: "Share",
          icon: "share",
          submenu: [
            { label: "Mail", onSelect: () => log("mail") },
            { label: "Message", onSelect: () => log("message") },
            { label: "Link", onSelect: () => log("link") },
          ],
        },
        { label: "Settings", icon: "settings", onSelect: () => log("settings") },
        { label: "Export", disabled: "Nothing to export yet" },
        { label: "Show ignored", checked: ignored, onSelect: () => set_ignored(!ignored) },
        { label: "Remove", danger: true, icon: "trash", onSelect: () => log("remove") },
      ])}
    >
      Release 2.1
    </button>
  );
}

function ActionsButton() {
  const menu = useMenuButton();
  return (
    <button type="button" id="actions" class="btn" {...menu(() => [{ label: "Refresh", onSelect: () => log("refresh") }])}>
      Actions
    </button>
  );
}

function NotesField() {
  const menu = useEditContextMenu();
  return (
    <label>
      Notes <textarea id="notes" {...menu(() => [{ label: "Insert the date", onSelect: () => log("date") }])} />
    </label>
  );
}

const TABS: TabItem[] = [
  { id: "releases", label: "Releases", icon: "rocket" },
  { id: "testing", label: "TestFlight", icon: "plane", count: 2 },
  { id: "reviews", label: "Reviews", icon: "star", count: 3 },
  { id: "listings", label: "Listings", icon: "text" },
  { id: "art", label: "Store art", icon: "image", dot: "Unsaved edits" },
  { id: "health", label: "Health and vital figures", icon: "activity", hint: "Alt+6" },
];

function Tabs() {
  const [selected, set_selected] = useState("health");
  return (
    <section class="tabs-box" aria-label="Tabs">
      <TabStrip items={TABS} selected={selected} onChange={set_selected} label="App sections" />
      <div id="tabpanel" role="tabpanel" aria-labelledby={`tab-${selected}`}>
        {selected}
      </div>
    </section>
  );
}

function MenusPage() {
  const [on_screen, set_on_screen] = useState(true);
  return (
    <main class="content">
      <h1>Menus</h1>
      <p>{on_screen ? <ReleaseCard /> : null}</p>
      <p>
        <button type="button" id="toggle" class="btn" onClick={() => set_on_screen(!on_screen)}>
          {on_screen ? "Leave" : "Come back"}
        </button>
        <ActionsButton />
      </p>
      <p>
        <label>
          Name <input id="name" value="hello world" />
        </label>
        <label>
          Fixed <input id="fixed" readOnly value="read only" />
        </label>
        <label>
          Secret <input id="secret" type="password" value="hunter2" />
        </label>
        <NotesField />
      </p>
      <Tabs />
      <p>
        Last action: <output id="log" />
      </p>
    </main>
  );
}

const root = document.getElementById("root");
if (root) {
  render(
    <ContextMenuHost>
      <MenusPage />
    </ContextMenuHost>,
    root,
  );
}
