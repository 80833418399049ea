import { LogoMark } from "../design/LogoMark";
import { page_text } from "../texts/page_text";
import { WritePreview } from "../ui/WritePreview";
import { StoreMark } from "./StoreMark";

/** The main window's frame: the side bar and the content area that the screens fill. */
export function AppFrame() {
  return (
    <div class="app">
      <a class="skip-link" href="#content">
        {page_text("a11y.skip")}
      </a>
      <aside class="side">
        <div class="brand">
          <LogoMark size={28} />
          <span class="brand-name">ferroquill</span>
        </div>
      </aside>
      <main class="content" id="content" tabIndex={-1}>
        <section class="intro">
          <h1>ferroquill desktop</h1>
          <p class="muted">every game's releases on both stores in one window</p>
          <p class="store-pair">
            <StoreMark store="ios" />
            App Store
            <StoreMark store="android" />
            Google Play
          </p>
        </section>
      </main>
      <WritePreview />
    </div>
  );
}
