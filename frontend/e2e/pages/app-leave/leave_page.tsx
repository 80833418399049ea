// A page built only for the page tests: the main page's root, plus a form that leaves an unsaved
// edit for an app folder, which no editor of the page can make yet.
import { render } from "preact";
import "../../../src/styles/style.css";
import { unsaved_edits } from "../../../src/data/unsaved_edits";
import { PageRoot } from "../../../src/main/PageRoot";

document.getElementById("stage")?.addEventListener("submit", (event) => {
  event.preventDefault();
  const folder = (document.getElementById("stage-folder") as HTMLInputElement).value;
  unsaved_edits.set(folder, { kind: "config", path: "apple.info.name", value: "Edited" }, "appinfo", "Saved");
});

render(<PageRoot />, document.getElementById("root") as HTMLElement);
