// A button that opens a store console page in the system's browser.
import { useData } from "../../../data/data_context";
import { open_link } from "../../../lib/open_link";
import { Icon } from "../../../ui/Icon";

export function LinkOut({ url, label }: { url: string; label: string }) {
  const { toast } = useData();
  return (
    <button type="button" class="btn btn-sm" title={url} onClick={() => void open_link(url, toast)}>
      <Icon name="external" />
      {label}
    </button>
  );
}
