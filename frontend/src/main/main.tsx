import { render } from "preact";
import "../styles/style.css";
import { install_crash_handlers } from "../lib/crash/install_crash_handlers";
import { load_dictionary } from "../texts/dictionaries";
import { load_prefs } from "../texts/prefs";
import { resolve_language } from "../texts/page_text";
import { PageRoot } from "./PageRoot";

install_crash_handlers();
const root = document.getElementById("root");
// The first paint already speaks the chosen language; without its dictionary it speaks English.
const draw = () => {
  // Without its mount element the page stays blank and the boot script's empty-window watch reports it.
  if (root) render(<PageRoot />, root);
};
load_dictionary(resolve_language(load_prefs().lang, navigator.language)).then(draw, draw);
