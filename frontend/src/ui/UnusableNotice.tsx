import { page_text } from "../texts/page_text";
import { Notice } from "./Notice";

/** In place of what a read would show when its answer held nothing usable: the read is over. */
export function UnusableNotice() {
  return (
    <div class="read-unusable">
      <Notice tone="warn" text={page_text("read.unusable")} />
    </div>
  );
}
