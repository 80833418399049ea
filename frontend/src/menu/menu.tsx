import { render } from "preact";
import "../styles/style.css";
import { MenuFrame } from "./MenuFrame";

const mount = document.getElementById("menu");
if (mount) render(<MenuFrame />, mount);
