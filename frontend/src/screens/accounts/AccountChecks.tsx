// What the last key check found beyond the badge: the fix to make, the broker's Play
// permissions, or why the check itself failed.
import type { AccountHealth } from "../../data/data_state";
import { useDataValue } from "../../data/data_provider";
import { open_link } from "../../lib/open_link";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Notice } from "../../ui/Notice";
import { grant_state } from "./studio_cards";

function FixPanel({ status, message, fix, docs }: { status: string; message: string | undefined; fix: string; docs: string | undefined }) {
  const data = useDataValue();
  return (
    <Notice
      tone={status === "revoked" ? "bad" : "warn"}
      text={
        <>
          {message && <strong>{message}</strong>}
          {message && <br />}
          <span class="selectable">{fix}</span>
        </>
      }
      action={
        docs && (
          <button type="button" class="btn" onClick={() => void open_link(docs, data.toast)}>
            {page_text("acct.openFix")}
          </button>
        )
      }
    />
  );
}

export function AccountChecks({ health }: { health: AccountHealth | undefined }) {
  if (health === undefined) return null;
  if ("error" in health) return <Notice tone="bad" text={<span class="selectable">{health.error}</span>} />;
  const { status, message, fix, docs, grants } = health.check;
  return (
    <>
      {status && status !== "ok" && fix && <FixPanel status={status} message={message} fix={fix} docs={docs} />}
      {grants && grants.length > 0 && (
        <div class="acc-grants">
          <div class="acc-grants-title">{page_text("acct.grantsTitle")}</div>
          <ul>
            {grants.map((grant) => {
              const state = grant_state(grant);
              return (
                <li key={grant.packageName}>
                  <span class="mono">{grant.packageName}</span>
                  <Chip tone={state.tone} text={page_text(state.text, { list: state.list ?? "" })} />
                  {grant.grants.length > 0 && (
                    <span class="muted" title={grant.enabledApis.join(", ")}>
                      {grant.grants.join(", ")}
                    </span>
                  )}
                </li>
              );
            })}
          </ul>
        </div>
      )}
    </>
  );
}
