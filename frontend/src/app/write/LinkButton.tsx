// Opens a store or help page in the system's browser. Only secure web addresses get a button: an
// address from a config or a tool answer could otherwise start any program the system links to it.
import { useData } from "../../data/data_context";
import { open_link } from "../../lib/open_link";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { button_class } from "./write_bits";

/** `label` names the page when "Open" alone would not say which. */
export function LinkButton({ url, label }: { url: string; label?: string }) {
  const { toast } = useData();
  if (!url.startsWith("https://")) return null;
  return (
    <button type="button" class={button_class({ small: true })} title={url} onClick={() => void open_link(url, toast)}>
      <Icon name="external" />
      {label ?? page_text("link.open")}
    </button>
  );
}
