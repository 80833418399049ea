// Google Play's Data safety form as the config answers it, what changed since the last upload, and
// the upload that replaces the whole form.
import { useState } from "preact/hooks";
import { useData } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import type { ExportItem } from "../../../exports/export_item";
import { save_export } from "../../../exports/save_export";
import { format_ago } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyState } from "../../../ui/EmptyState";
import { Fact } from "../../../ui/Fact";
import { Icon } from "../../../ui/Icon";
import { LongTableBody } from "../../../ui/LongTableBody";
import { Notice } from "../../../ui/Notice";
import { StoreMark } from "../../../ui/StoreMark";
import { LinkButton } from "../../write/LinkButton";
import { WriteButton } from "../../write/WriteButton";
import { data_deletion, deletion_text, SHOWN_CHANGES, upload_state, yes_no_answer } from "./declaration_rules";
import type { DataSafety, DataSafetyType } from "./declarations_data";
import { asks_partial_deletion, play_code_label, purpose_key, upload_change_line } from "./play_codes";
import { ToneAnswer } from "./ToneAnswer";
import { TableScroll } from "../../../ui/TableScroll";

interface DataSafetyCardProps {
  safety: DataSafety | null | undefined;
  /** Open questions of the Data safety area. */
  open: number;
  csv: ExportItem;
  hook: WriteHook;
  after: () => void;
}

function Deletion({ safety }: { safety: DataSafety }) {
  const deletion = data_deletion(safety);
  return (
    <>
      <ToneAnswer answer={deletion_text(deletion.answer)} />
      {deletion.source && <span class="small muted"> {page_text("ai.dsFrom", { source: deletion.source })}</span>}
      {deletion.url && <LinkButton url={deletion.url} />}
    </>
  );
}

function UploadNotice({ safety }: { safety: DataSafety }) {
  const [open, set_open] = useState(false);
  const state = upload_state(safety);
  if (state.kind === "never") return <Notice tone="info" text={page_text("ai.dsNever")} />;
  const when = state.at ? format_ago(state.at, page_clock.now()) : "–";
  if (state.kind === "same") return <Notice tone="ok" text={page_text("ai.dsSame", { when })} />;
  return (
    <Notice
      tone="warn"
      text={
        <>
          {page_text("ai.dsChanged", { count: state.changes.length, when })}
          {open && (
            <ul class="decl-changes selectable">
              {state.changes.slice(0, SHOWN_CHANGES).map((change, index) => (
                <li key={index}>{upload_change_line(change)}</li>
              ))}
            </ul>
          )}
        </>
      }
      action={
        <button type="button" class="btn btn-sm btn-ghost" aria-expanded={open} onClick={() => set_open(!open)}>
          {page_text(open ? "ai.hide" : "ai.show")}
        </button>
      }
    />
  );
}

function TypeRow({ type }: { type: DataSafetyType }) {
  const shared = type.share ?? [];
  const details = [type.category ?? "", ...(type.optional ? [page_text("ai.optional")] : []), ...(type.ephemeral ? [page_text("ai.ephemeral")] : [])];
  return (
    <tr>
      <td>
        <div>{play_code_label(type.id ?? "")}</div>
        <div class="small muted">{details.filter((part) => part !== "").join(" · ")}</div>
      </td>
      <td>
        <div class="decl-chips">
          {(type.collect ?? []).map((purpose) => (
            <Chip key={purpose} text={page_text(purpose_key(purpose))} />
          ))}
        </div>
      </td>
      <td>
        {shared.length > 0 ? (
          <div class="decl-chips">
            {shared.map((purpose) => (
              <Chip key={purpose} tone="warn" text={page_text(purpose_key(purpose))} />
            ))}
          </div>
        ) : (
          <span class="muted">{page_text("ai.notShared")}</span>
        )}
      </td>
    </tr>
  );
}

export function DataSafetyCard({ safety, open, csv, hook, after }: DataSafetyCardProps) {
  const { toast } = useData();
  const sub = (
    <>
      <StoreMark store="android" /> {page_text("ai.dsSub")}
    </>
  );
  if (!safety) {
    return (
      <Card title={page_text("ai.dsTitle")} icon="shield" sub={sub}>
        <EmptyState kind="shield" title={page_text("ai.dsNoneTitle")} text={page_text("ai.dsNoneText")} compact />
      </Card>
    );
  }
  const actions = (
    <>
      <button type="button" class="btn btn-sm" disabled={csv.disabled !== false} title={csv.disabled || undefined} onClick={() => void save_export(csv, toast)}>
        <Icon name="download" />
        CSV
      </button>
      <WriteButton
        hook={hook}
        action={{ method: "play.data_safety", args: {}, title: page_text("ai.dsUpload"), done: page_text("ai.dsUploaded"), after }}
        icon="upload"
        label={page_text("ai.dsUpload")}
        hint={page_text("ai.dsUploadHint")}
        primary
      />
    </>
  );
  const types = safety.types ?? [];
  const accounts = (safety.accountCreation ?? []).map((code) => play_code_label(code, true));
  return (
    <Card title={page_text("ai.dsTitle")} icon="shield" sub={sub} actions={actions} foot={<p class="card-foot muted">{page_text("ai.dsFoot", { rows: safety.rows ?? 0 })}</p>}>
      <dl class="decl-facts">
        <Fact label={page_text("ai.dsCollects")}>
          <ToneAnswer answer={yes_no_answer(safety.collectsData)} />
        </Fact>
        <Fact label={page_text("ai.dsEncrypted")}>
          <ToneAnswer answer={yes_no_answer(safety.encryptedInTransit)} />
        </Fact>
        {asks_partial_deletion(safety.accountCreation) && (
          <Fact label={page_text("ai.dsDeletion")}>
            <Deletion safety={safety} />
          </Fact>
        )}
        <Fact label={page_text("ai.dsAccounts")}>{accounts.length > 0 ? accounts.join(", ") : "–"}</Fact>
      </dl>
      <UploadNotice safety={safety} />
      {open > 0 && <Notice tone="warn" text={page_text("ai.askedHere", { count: open })} />}
      <TableScroll class="rev-table-wrap">
        <table class="rev-table decl-types">
          <thead>
            <tr>
              <th scope="col">{page_text("ai.colType")}</th>
              <th scope="col">{page_text("ai.colCollected")}</th>
              <th scope="col">{page_text("ai.colShared")}</th>
            </tr>
          </thead>
          <LongTableBody
            items={types}
            columns={3}
            // A type the answer repeats would give two rows one key.
            row={(type, index) => <TypeRow key={`${type.id ?? ""}:${index}`} type={type} />}
          />
        </table>
      </TableScroll>
    </Card>
  );
}
