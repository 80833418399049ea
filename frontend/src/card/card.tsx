import { render } from "preact";
import "../styles/style.css";
import { card_host } from "../card-api/card_host";
import { in_desktop_host } from "../host/page_host";
import { apply_prefs, load_prefs } from "../texts/prefs";
import { resolve_language, set_page_language, type Language } from "../texts/page_text";
import { CardView } from "./CardView";
import { sample_card_host } from "./sample_host";

function current_language(): Language {
  const prefs = load_prefs();
  apply_prefs(prefs, document.documentElement, navigator.language);
  return resolve_language(prefs.lang, navigator.language);
}

async function start(mount: HTMLElement): Promise<void> {
  const host = in_desktop_host() ? card_host : await sample_card_host(new URLSearchParams(location.search));
  let language: Language | null = null;
  // Keyed by the language, so a language change rebuilds every text of the card.
  const draw = () => {
    const next = current_language();
    if (next === language) return;
    language = next;
    set_page_language(next);
    render(<CardView key={next} host={host} />, mount);
  };
  draw();
  document.body.classList.add("tc-in");
  window.addEventListener("storage", draw);
  host.onShown(() => {
    draw();
    // Replays the entry animation each time the card is shown.
    document.body.classList.remove("tc-in");
    void document.body.offsetWidth;
    document.body.classList.add("tc-in");
  });
}

const mount = document.getElementById("card");
if (mount) void start(mount);
