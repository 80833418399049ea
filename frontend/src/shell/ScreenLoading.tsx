import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";

/** What the screen area shows while a screen's code is still on its way: that something is coming. */
export function ScreenLoading() {
  return (
    <p class="screen-loading muted" role="status" aria-busy="true">
      <Icon name="refresh" class="spin" />
      {page_text("common.loading")}
    </p>
  );
}
