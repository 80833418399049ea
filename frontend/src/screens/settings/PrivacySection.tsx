import { open_external, reveal_program_data } from "../../data/desktop";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import type { RunAction } from "./run_action";

/** The maker's site; the host allows opening it (its external hosts name it). */
export const MAKER_SITE = "https://ferroquill.dev";

const STATEMENTS = ["set.p1", "set.p2", "set.p3", "set.p4"] as const;

export function PrivacySection({ run }: { run: RunAction }) {
  return (
    <div class="set-stack">
      <ul class="set-checks">
        {STATEMENTS.map((key) => (
          <li key={key}>
            <Icon name="check" />
            {page_text(key)}
          </li>
        ))}
      </ul>
      <div class="set-buttons">
        <button type="button" class="btn" onClick={() => void run(() => reveal_program_data())}>
          <Icon name="folder" />
          {page_text("set.reveal")}
        </button>
        <button type="button" class="link-btn" onClick={() => void run(() => open_external(MAKER_SITE))}>
          <Icon name="external" />
          {MAKER_SITE.replace("https://", "")}
        </button>
      </div>
    </div>
  );
}
