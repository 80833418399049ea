import { render } from "preact";
import "../styles/style.css";
import { install_crash_handlers } from "../lib/crash/install_crash_handlers";
import { PageRoot } from "./PageRoot";

install_crash_handlers();
const root = document.getElementById("root");
// Without its mount element the page stays blank and the boot script's empty-window watch reports it.
if (root) render(<PageRoot />, root);
