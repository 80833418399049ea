// A method's argument description turned into form fields, and the typed values back into the
// arguments the tool is sent.
import type { ArgSchema, ToolMethod } from "./tool_groups";

export type FieldKind = "boolean" | "choice" | "number" | "text";

export interface FormField {
  name: string;
  /** The name with underscores as spaces, " *" when required. */
  label: string;
  required: boolean;
  kind: FieldKind;
  integer: boolean;
  options: string[];
  /** The choice's first option names the tool's default when it has one. */
  defaultText: string | null;
  description: string;
  pattern: string | null;
  minimum: number | null;
  maximum: number | null;
}

/** What the user has typed or ticked, by argument name. */
export type FormValues = Readonly<Record<string, string | boolean | undefined>>;

function field_kind(schema: ArgSchema): FieldKind {
  if (schema.type === "boolean") return "boolean";
  if (Array.isArray(schema.enum) && schema.enum.length > 0) return "choice";
  if (schema.type === "number" || schema.type === "integer") return "number";
  return "text";
}

const finite = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);

export function form_fields(entry: ToolMethod): FormField[] {
  const properties = entry.args?.properties ?? {};
  const required = new Set(entry.args?.required ?? []);
  return Object.entries(properties).map(([name, schema]) => {
    const needed = required.has(name);
    return {
      name,
      label: `${name.replaceAll("_", " ")}${needed ? " *" : ""}`,
      required: needed,
      kind: field_kind(schema),
      integer: schema.type === "integer",
      options: (schema.enum ?? []).map(String),
      defaultText: schema.default === undefined || schema.default === null ? null : String(schema.default),
      description: schema.description ?? "",
      pattern: typeof schema.pattern === "string" ? schema.pattern : null,
      minimum: finite(schema.minimum),
      maximum: finite(schema.maximum),
    };
  });
}

function field_value(field: FormField, value: string | boolean | undefined): unknown {
  if (field.kind === "boolean") return value === true ? true : undefined;
  if (typeof value !== "string" || value.trim() === "") return undefined;
  if (field.kind !== "number") return value;
  const number = Number(value.trim());
  // A number the field cannot hold is not sent rather than sent as something else.
  if (!Number.isFinite(number)) return undefined;
  return field.integer ? Math.trunc(number) : number;
}

/** Only the fields with a value: an unticked box and an empty field leave the tool's default. */
export function form_args(fields: readonly FormField[], values: FormValues): Record<string, unknown> {
  const args: Record<string, unknown> = {};
  for (const field of fields) {
    const value = field_value(field, values[field.name]);
    if (value !== undefined) args[field.name] = value;
  }
  return args;
}

export function missing_required(fields: readonly FormField[], values: FormValues): string[] {
  const args = form_args(fields, values);
  return fields.filter((field) => field.required && !(field.name in args)).map((field) => field.name);
}
