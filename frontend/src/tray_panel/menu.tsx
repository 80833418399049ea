import { render } from "preact";
import "../styles/style.css";
import { follow_language } from "../texts/follow_language";
import { MenuPanel } from "./MenuPanel";
import { panel_host } from "./panel_host";

function start(mount: HTMLElement): void {
  // Keyed by the language: a new language makes the view anew, which asks for the panel state and
  // reports the size again, since the texts change the panel's width.
  follow_language((language) => render(<MenuPanel key={language} host={panel_host} />, mount));
}

const mount = document.getElementById("menu");
if (mount) start(mount);
