import { render } from "preact";
import "../styles/style.css";
import { apply_prefs, load_prefs } from "../texts/prefs";
import { resolve_language, set_page_language, type Language } from "../texts/page_text";
import { MenuPanel } from "./MenuPanel";
import { panel_host } from "./panel_host";

function current_language(): Language {
  const prefs = load_prefs();
  apply_prefs(prefs, document.documentElement, navigator.language);
  return resolve_language(prefs.lang, navigator.language);
}

function start(mount: HTMLElement): void {
  let language: Language | null = null;
  // Keyed by the language: a new language makes the view anew, which asks for the panel state and
  // reports the size again, since the texts change the panel's width.
  const draw = () => {
    const next = current_language();
    if (next === language) return;
    language = next;
    set_page_language(next);
    render(<MenuPanel key={next} host={panel_host} />, mount);
  };
  draw();
  window.addEventListener("storage", draw);
}

const mount = document.getElementById("menu");
if (mount) start(mount);
