import { render } from "preact";
import "../../styles/style.css";
import { card_host } from "../api/card_host";
import { in_desktop_host } from "../../host/page_host";
import { follow_language } from "../../texts/follow_language";
import { CardView } from "./CardView";
import { sample_card_host } from "./sample_host";

async function start(mount: HTMLElement): Promise<void> {
  const host = in_desktop_host() ? card_host : await sample_card_host(new URLSearchParams(location.search));
  // Keyed by the language, so a language change rebuilds every text of the card.
  const check_language = follow_language((language) => render(<CardView key={language} host={host} />, mount));
  document.body.classList.add("tc-in");
  host.onShown(() => {
    check_language();
    // Replays the entry animation each time the card is shown.
    document.body.classList.remove("tc-in");
    void document.body.offsetWidth;
    document.body.classList.add("tc-in");
  });
}

const mount = document.getElementById("card");
if (mount) void start(mount);
