import { render } from "preact";
import "../styles/style.css";
import { request_page_start_early } from "../data/start_request";
import { install_crash_handlers } from "../lib/crash/install_crash_handlers";
import { load_dictionary } from "../texts/dictionaries";
import { load_prefs } from "../texts/prefs";
import { resolve_language } from "../texts/page_text";
import { settled_then_within, START_ANSWER_GRACE_MS } from "./first_draw";
import { PageRoot } from "./PageRoot";

install_crash_handlers();
const root = document.getElementById("root");
// Asked before anything else (by the boot script, as a rule), so that the first paint can already show the cards.
const start = request_page_start_early();
// The first paint already speaks the chosen language; without its dictionary it speaks English.
const dictionary = load_dictionary(resolve_language(load_prefs().lang, navigator.language));
void settled_then_within(dictionary, start.answer, START_ANSWER_GRACE_MS).then(() => {
  // Without its mount element the page stays blank and the boot script's empty-window watch reports it.
  if (root) render(<PageRoot />, root);
});
