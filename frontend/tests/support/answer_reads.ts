// Where the page sources read a tool answer past its shape reader: a read hook told what type the
// answer has (a type argument claims a shape nothing checked), or a `useRead` without a `shape`.
import { readFileSync } from "node:fs";
import { relative } from "node:path";
import { SOURCE_ROOT, source_files } from "./source_graph";

// The hooks themselves hand the raw data to the reader they are given.
const HOOKS_FILE = "data/read_hooks.ts";
const CLAIMED_TYPE = /\b(?:useRead|useCachedValue|hostApi\.cached)\s*</g;
const READ_CALL = /\buseRead\s*\(/g;

/** The text of a call's arguments, from just after its opening parenthesis to the matching one. */
function call_arguments(text: string, open: number): string {
  let depth = 1;
  let at = open + 1;
  while (at < text.length && depth > 0) {
    if (text[at] === "(") depth += 1;
    else if (text[at] === ")") depth -= 1;
    at += 1;
  }
  return text.slice(open + 1, at - 1);
}

const line_of = (text: string, index: number) => text.slice(0, index).split("\n").length;

/** "file:line" of each raw read in the sources under `root`. */
export function raw_answer_reads(root = SOURCE_ROOT): string[] {
  const found: string[] = [];
  for (const path of source_files(root)) {
    const file = relative(root, path);
    if (file === HOOKS_FILE) continue;
    const text = readFileSync(path, "utf8");
    for (const match of text.matchAll(CLAIMED_TYPE)) found.push(`${file}:${line_of(text, match.index)}`);
    for (const match of text.matchAll(READ_CALL)) {
      const open = match.index + match[0].length - 1;
      if (!/\bshape\s*:/.test(call_arguments(text, open))) found.push(`${file}:${line_of(text, match.index)}`);
    }
  }
  return found.sort();
}
