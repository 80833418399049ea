// Tool answers damaged the ways another program's output can be: members of the wrong type, null or
// missing, lists of thousands and texts of a mebibyte. Each kind turns the whole data of a stored
// answer, so every member a tab reads is hit at once.

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

export type Damage = "types" | "nulls" | "bare" | "objects" | "members" | "number" | "string" | "list" | "scalars" | "lists" | "copies" | "texts" | "junk";

/**
 * The answer's data damaged one way. Self-contained (it reaches nothing outside its body), so that a
 * page can run it too: grown answers are made where they are read, never sent across whole.
 */
export function damage(value: unknown, kind: Damage): unknown {
  // Long lists repeat their elements, so the ids in them repeat too.
  const LONG_LIST = 5_000;
  const LONG_TEXT = "x".repeat(1 << 20);

  const map_members = (members: { [key: string]: Json }, turn: (member: Json) => Json) =>
    Object.fromEntries(Object.entries(members).map(([key, member]) => [key, turn(member)]));

  // Scalars swap types; lists become text and texts become lists, so both sides of every check fail.
  const wrong_types = (json: Json, depth: number): Json => {
    if (typeof json === "string") return depth % 2 === 0 ? 7 : [json];
    if (typeof json === "number") return depth % 2 === 0 ? String(json) : { value: json };
    if (typeof json === "boolean") return "yes";
    if (Array.isArray(json)) return depth > 1 && depth % 2 === 0 ? "list" : json.map((item) => wrong_types(item, depth + 1));
    if (json === null) return 0;
    return map_members(json, (member) => wrong_types(member, depth + 1));
  };

  const null_members = (json: Json): Json => {
    if (Array.isArray(json)) return json.map(null_members);
    if (json === null || typeof json !== "object") return null;
    return map_members(json, null_members);
  };

  // The top level keeps its members; every object below it has none left.
  const bare_objects = (json: Json, depth: number): Json => {
    if (Array.isArray(json)) return json.map((item) => bare_objects(item, depth + 1));
    if (json === null || typeof json !== "object") return json;
    return depth === 0 ? map_members(json, (member) => bare_objects(member, depth + 1)) : {};
  };

  // Every list, at any depth, comes as an object keyed by position: what iterates it finds no list.
  const lists_as_objects = (json: Json): Json => {
    if (Array.isArray(json)) return Object.fromEntries(json.map((item, index) => [String(index), lists_as_objects(item)]));
    if (json === null || typeof json !== "object") return json;
    return map_members(json, lists_as_objects);
  };

  // Each member of the top level comes as a value of another kind; what lies below it is lost.
  const other_kind = (json: Json): Json => {
    if (Array.isArray(json)) return "list";
    if (typeof json === "string") return [json];
    if (typeof json === "number") return { value: json };
    if (json === null || typeof json === "boolean") return "yes";
    return 7;
  };

  // Every list, at any depth, ends in elements that are nothing a list holds: no flag lists are read.
  const junk_elements = (json: Json): Json => {
    if (Array.isArray(json)) return [...json.map(junk_elements), true, [], null];
    if (json === null || typeof json !== "object") return json;
    return map_members(json, junk_elements);
  };

  // The outermost lists grow; lists inside their elements stay as they are, so the answer stays a few MiB.
  const long_lists = (json: Json): Json => {
    if (Array.isArray(json)) return json.length === 0 ? json : Array.from({ length: LONG_LIST }, (_, n) => json[n % json.length] as Json);
    if (json === null || typeof json !== "object") return json;
    return map_members(json, long_lists);
  };

  // The copy's number goes into its ids and its prose (texts with a blank), as the stand-in tool's
  // grown answers have it: thousands of ids of their own, none of them one another's repeats.
  const mark_copy = (json: Json, mark: string): Json => {
    if (Array.isArray(json)) return json.map((item) => mark_copy(item, mark));
    if (json === null || typeof json !== "object") return json;
    return Object.fromEntries(
      Object.entries(json).map(([key, member]) => {
        if (typeof member !== "string") return [key, mark_copy(member, mark)];
        return [key, key === "id" || member.includes(" ") ? `${member}${mark}` : member];
      }),
    );
  };
  const numbered_copies = (json: Json): Json => {
    if (Array.isArray(json)) {
      if (json.length === 0) return json;
      return Array.from({ length: LONG_LIST }, (_, n) => (n < json.length ? json[n] : mark_copy(json[n % json.length] as Json, ` #${n}`)) as Json);
    }
    if (json === null || typeof json !== "object") return json;
    return map_members(json, numbered_copies);
  };

  // The first few texts grow to a mebibyte each: enough to stall whatever lays them out or scans them.
  const long_texts = (json: Json, left: { count: number }): Json => {
    if (typeof json === "string" && left.count > 0) {
      left.count -= 1;
      return LONG_TEXT;
    }
    if (Array.isArray(json)) return json.map((item) => long_texts(item, left));
    if (json === null || typeof json !== "object") return json;
    return map_members(json, (member) => long_texts(member, left));
  };

  const json = value as Json;
  switch (kind) {
    case "types":
      return wrong_types(json, 0);
    case "nulls":
      return null_members(json);
    case "bare":
      return bare_objects(json, 0);
    case "objects":
      return lists_as_objects(json);
    case "members":
      return json !== null && typeof json === "object" && !Array.isArray(json) ? map_members(json, other_kind) : other_kind(json);
    // The whole data of another type.
    case "number":
      return 7;
    case "string":
      return "data";
    case "list":
      return [json];
    // A list of scalars: where an object was, a list; where a list of records was, nothing they hold.
    case "scalars":
      return [1, "x", null];
    case "lists":
      return long_lists(json);
    case "copies":
      return numbered_copies(json);
    case "texts":
      return long_texts(json, { count: 8 });
    case "junk":
      return junk_elements(json);
  }
}

interface GrownAnswers {
  /** The app whose tool answers and saved reads grow; the portfolio's entries stay whole. */
  target: string;
  kinds: readonly Damage[];
  /** The methods whose answers grow; every method's when not given. */
  methods?: readonly string[];
}

/** Runs in the page: the reshaping of one app's answers, each damaged once and kept. */
function grow_answers(wanted: GrownAnswers, turn: typeof damage): (name: string, args: unknown, value: unknown) => unknown {
  const grown = new WeakMap<object, unknown>();
  const grow = (result: unknown): unknown => {
    if (typeof result !== "object" || result === null || !("data" in result)) return result;
    return { ...result, data: wanted.kinds.reduce<unknown>((data, kind) => turn(data, kind), result.data) };
  };
  return (name, args, value) => {
    const call = args as { projectId?: unknown; method?: unknown };
    const cached = name === "cache_get";
    if ((!cached && name !== "sidecar_call") || call.projectId !== wanted.target) return value;
    if (typeof call.method !== "string" || call.method.startsWith("portfolio.")) return value;
    if (wanted.methods && !wanted.methods.includes(call.method)) return value;
    if (typeof value !== "object" || value === null) return value;
    if (!grown.has(value)) grown.set(value, cached ? { ...value, value: grow((value as { value?: unknown }).value) } : grow(value));
    return grown.get(value);
  };
}

/** An init script that damages one app's answers inside the page (see `Reshape` of the scripted host). */
export function grown_answers_script(wanted: GrownAnswers): string {
  return `globalThis.__FQ_TEST_RESHAPE__ = (${grow_answers.toString()})(${JSON.stringify(wanted)}, ${damage.toString()});`;
}
