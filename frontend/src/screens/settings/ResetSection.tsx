import { useDataValue } from "../../data/data_provider";
import { reset_program } from "../../data/program_data";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { usePrefs } from "../../texts/prefs_context";
import { Icon } from "../../ui/Icon";
import type { RunAction } from "./run_action";

/** What the page keeps in the browser (all of it in local storage) goes with the host's state, or it would outlive the reset. */
function clear_page_storage(): void {
  try {
    globalThis.localStorage?.clear();
  } catch {
    // Storage the page cannot reach holds nothing of it.
  }
}

export function ResetSection({ run }: { run: RunAction }) {
  const data = useDataValue();
  const nav = useNav();
  const prefs = usePrefs();
  const reset = async () => {
    let confirmed = false;
    const ran = await run(async () => {
      confirmed = await reset_program();
    });
    // The host asked the user first: false is a "no", and nothing may change.
    if (!ran || !confirmed) return;
    clear_page_storage();
    // The preferences in use would otherwise stay in effect and be stored again at their next change.
    prefs.reload();
    await data.reload();
    data.toast({ kind: "ok", title: page_text("set.resetDone") });
    nav.openWelcome();
  };
  return (
    <div class="set-stack">
      <p>
        {page_text("set.resetText", {
          studios: data.studios.length,
          accounts: data.accounts.length,
          folders: data.projects.length,
        })}
      </p>
      <div class="set-buttons">
        <button type="button" class="btn" onClick={() => nav.openWelcome()}>
          <Icon name="sparkle" />
          {page_text("action.welcome")}
        </button>
        <button type="button" class="btn set-danger-btn" onClick={() => void reset()}>
          <Icon name="rotate" />
          {page_text("set.resetButton")}
        </button>
      </div>
    </div>
  );
}
