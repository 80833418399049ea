// Tool answers damaged the ways another program's output can be: members of the wrong type, null or
// missing, lists of thousands and texts of a mebibyte. Each kind turns the whole data of a stored
// answer, so every member a tab reads is hit at once.

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

export type Damage = "types" | "nulls" | "bare" | "lists" | "texts";

const LONG_LIST = 5_000;
const LONG_TEXT = "x".repeat(1 << 20);

const map_members = (value: { [key: string]: Json }, turn: (member: Json) => Json) =>
  Object.fromEntries(Object.entries(value).map(([key, member]) => [key, turn(member)]));

// Scalars swap types; lists become text and texts become lists, so both sides of every check fail.
function wrong_types(value: Json, depth: number): Json {
  if (typeof value === "string") return depth % 2 === 0 ? 7 : [value];
  if (typeof value === "number") return depth % 2 === 0 ? String(value) : { value };
  if (typeof value === "boolean") return "yes";
  if (Array.isArray(value)) return depth > 1 && depth % 2 === 0 ? "list" : value.map((item) => wrong_types(item, depth + 1));
  if (value === null) return 0;
  return map_members(value, (member) => wrong_types(member, depth + 1));
}

function null_members(value: Json): Json {
  if (Array.isArray(value)) return value.map(null_members);
  if (value === null || typeof value !== "object") return null;
  return map_members(value, null_members);
}

// The top level keeps its members; every object below it has none left.
function bare_objects(value: Json, depth: number): Json {
  if (Array.isArray(value)) return value.map((item) => bare_objects(item, depth + 1));
  if (value === null || typeof value !== "object") return value;
  return depth === 0 ? map_members(value, (member) => bare_objects(member, depth + 1)) : {};
}

// The outermost lists grow; lists inside their elements stay as they are, so the answer stays a few MiB.
function long_lists(value: Json): Json {
  if (Array.isArray(value)) return value.length === 0 ? value : Array.from({ length: LONG_LIST }, (_, n) => value[n % value.length] as Json);
  if (value === null || typeof value !== "object") return value;
  return map_members(value, long_lists);
}

// The first few texts grow to a mebibyte each: enough to stall whatever lays them out or scans them.
function long_texts(value: Json, left = { count: 8 }): Json {
  if (typeof value === "string" && left.count > 0) {
    left.count -= 1;
    return LONG_TEXT;
  }
  if (Array.isArray(value)) return value.map((item) => long_texts(item, left));
  if (value === null || typeof value !== "object") return value;
  return map_members(value, (member) => long_texts(member, left));
}

export function damage(value: unknown, kind: Damage): unknown {
  const json = value as Json;
  switch (kind) {
    case "types":
      return wrong_types(json, 0);
    case "nulls":
      return null_members(json);
    case "bare":
      return bare_objects(json, 0);
    case "lists":
      return long_lists(json);
    case "texts":
      return long_texts(json);
  }
}
