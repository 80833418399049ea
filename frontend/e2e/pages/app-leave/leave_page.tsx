// A page built only for the page tests: the main page's root, plus a form that leaves an unsaved
// edit for an app folder, which no editor of the page can make yet, and drops it again.
import { render } from "preact";
import "../../../src/styles/style.css";
import { unsaved_edits } from "../../../src/data/unsaved_edits";
import { PageRoot } from "../../../src/main/PageRoot";

const folder = () => (document.getElementById("stage-folder") as HTMLInputElement).value;

document.getElementById("stage")?.addEventListener("submit", (event) => {
  event.preventDefault();
  unsaved_edits.set(folder(), { kind: "config", path: "apple.info.name", value: "Edited" }, "appinfo", "Saved");
});
document.getElementById("drop")?.addEventListener("click", () => unsaved_edits.clear(folder()));

render(<PageRoot />, document.getElementById("root") as HTMLElement);
