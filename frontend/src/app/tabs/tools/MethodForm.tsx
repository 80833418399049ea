// One tool method as a form built from its own argument description: a read runs here at once, a
// write goes through the dry run and the native confirmation.
import { useState } from "preact/hooks";
import { call_tool } from "../../../data/tool_calls";
import { WriteButton } from "../../write/WriteButton";
import { BusyIcon } from "../../write/write_bits";
import { useData } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import { error_text } from "../../../host/error_text";
import { make_job_id } from "../../../host/job_id";
import type { ToolResult } from "../../../host/tool_result";
import { copy_text } from "../../../lib/copy_text";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { FieldInput } from "./FieldInput";
import { form_args, form_fields, missing_required, type FormValues } from "./method_form";
import { output_text } from "./method_output";
import { runs_as_read, type ToolMethod } from "./tool_groups";

interface MethodFormProps {
  entry: ToolMethod;
  folder: string;
  writes: WriteHook;
}

function Output({ result }: { result: ToolResult }) {
  const { toast } = useData();
  const text = output_text(result);
  const copy = async () => {
    if (await copy_text(text)) toast({ kind: "ok", title: page_text("tools.copied") });
  };
  return (
    <div class="tool-output">
      <div class="tool-output-head">
        <code class="selectable">
          {result.command ?? ""} · {page_text("tools.exit", { code: result.exitCode ?? "?" })}
        </code>
        <button type="button" class="btn btn-ghost btn-sm" onClick={() => void copy()}>
          <Icon name="copy" />
          {page_text("tools.copy")}
        </button>
      </div>
      <pre class="tool-output-text selectable" tabIndex={0}>{text}</pre>
    </div>
  );
}

function ReadRun({ entry, folder, args, blocked }: { entry: ToolMethod; folder: string; args: Record<string, unknown>; blocked: boolean }) {
  const [running, set_running] = useState(false);
  const [result, set_result] = useState<ToolResult | null>(null);
  const [failure, set_failure] = useState<string | null>(null);
  const run = async () => {
    set_running(true);
    set_failure(null);
    try {
      set_result(await call_tool(entry.method, folder, { args }, make_job_id(entry.method)));
    } catch (error) {
      set_failure(error_text(error));
    } finally {
      set_running(false);
    }
  };
  return (
    <>
      <div class="tool-form-actions">
        <button type="button" class="btn btn-primary btn-sm" disabled={blocked || running} aria-busy={running} onClick={() => void run()}>
          <BusyIcon icon="play" busy={running} />
          {page_text("tools.run")}
        </button>
      </div>
      {failure !== null && <Notice tone="bad" text={failure} />}
      {result && <Output result={result} />}
    </>
  );
}

export function MethodForm({ entry, folder, writes }: MethodFormProps) {
  const [values, set_values] = useState<FormValues>({});
  const fields = form_fields(entry);
  const args = form_args(fields, values);
  const blocked = missing_required(fields, values).length > 0;
  const read = runs_as_read(entry);
  const title = entry.title || entry.method;

  return (
    <article class="tool-method" aria-label={title}>
      <header class="tool-method-head">
        <Icon name={read ? "eye" : "edit"} />
        <div class="tool-method-titles">
          <h4 class="tool-method-title">{title}</h4>
          {entry.description && <p class="tool-method-text">{entry.description}</p>}
        </div>
      </header>
      <div class="tool-method-chips">
        <Chip tone={read ? "info" : "warn"} text={page_text(read ? "tools.read" : "tools.write")} />
        {entry.network && <Chip tone="outline" icon="cloud" text={page_text("tools.network")} />}
        <code class="tool-method-name">{entry.method}</code>
      </div>
      {fields.length > 0 && (
        <div class="tool-fields">
          {fields.map((field) => (
            <FieldInput
              key={field.name}
              id={`${entry.method}-${field.name}`}
              field={field}
              value={values[field.name]}
              onChange={(value) => set_values((previous) => ({ ...previous, [field.name]: value }))}
            />
          ))}
        </div>
      )}
      {read ? (
        <ReadRun entry={entry} folder={folder} args={args} blocked={blocked} />
      ) : (
        <div class="tool-form-actions">
          <WriteButton
            action={{ method: entry.method, args, title, done: page_text("tools.done", { title }) }}
            hook={writes}
            icon="send"
            label={page_text("tools.dryRun")}
            disabled={blocked}
          />
        </div>
      )}
    </article>
  );
}
