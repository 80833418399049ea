import { render } from "preact";
import "../styles/style.css";
import { card_host } from "../card-api/card_host";
import { in_desktop_host } from "../host/page_host";
import { CardFrame } from "./CardFrame";
import { sample_card_host } from "./sample_host";

async function start(mount: HTMLElement): Promise<void> {
  const host = in_desktop_host() ? card_host : await sample_card_host(new URLSearchParams(location.search));
  render(<CardFrame host={host} />, mount);
}

const mount = document.getElementById("card");
if (mount) void start(mount);
