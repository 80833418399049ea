import { invoke_command } from "../host/page_host";
import { Icon } from "../ui/Icon";

/** A menu panel's surface: its header now; the rows of the tray menu come with the panel view. */
export function MenuFrame() {
  const close = () => {
    invoke_command("menu_close", { refocusParent: false }).catch(() => undefined);
  };
  return (
    <div class="tm">
      <header class="tm-head">
        <Icon name="appWindow" />
        <strong>ferroquill</strong>
        <button type="button" class="btn btn-ghost btn-icon" title="Close" aria-label="Close" onClick={close}>
          <Icon name="x" />
        </button>
      </header>
    </div>
  );
}
