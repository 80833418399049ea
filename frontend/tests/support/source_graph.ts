// The page sources read as a graph of files: who imports whom (static, type-only and dynamic
// imports alike, since each ties the files' meaning together) and how long each function is.
import { readdirSync, readFileSync, existsSync, statSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import ts from "typescript";

export const SOURCE_ROOT = resolve(__dirname, "../../src");

export function source_files(root = SOURCE_ROOT): string[] {
  const files: string[] = [];
  const walk = (folder: string) => {
    for (const name of readdirSync(folder).sort()) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (/\.tsx?$/.test(name) && !name.endsWith(".d.ts")) files.push(path);
    }
  };
  walk(root);
  return files;
}

const EXTENSIONS = ["", ".ts", ".tsx", "/index.ts", "/index.tsx"];

function resolve_import(from: string, specifier: string): string | null {
  if (!specifier.startsWith(".")) return null;
  const base = resolve(dirname(from), specifier);
  for (const ending of EXTENSIONS) {
    const path = base + ending;
    if (existsSync(path) && statSync(path).isFile()) return path;
  }
  return null;
}

// Vite's `import.meta.glob("./folder/*.ts")` imports every file its pattern names; only a `*` within
// one folder is used by the pages.
function glob_imports(from: string, text: string): string[] {
  const imports: string[] = [];
  for (const [, pattern] of text.matchAll(/import\.meta\.glob(?:<[^>]*>)?\(\s*["'](\.[^"']*)["']/g)) {
    const folder = resolve(dirname(from), dirname(pattern!));
    const name = new RegExp(`^${pattern!.slice(pattern!.lastIndexOf("/") + 1).replace(/\./g, "\\.").replace(/\*/g, "[^/]*")}$`);
    if (existsSync(folder)) imports.push(...readdirSync(folder).filter((entry) => name.test(entry)).map((entry) => join(folder, entry)));
  }
  return imports;
}

/** Each file's project imports, as paths relative to the source root. */
export function import_graph(root = SOURCE_ROOT): Map<string, string[]> {
  const graph = new Map<string, string[]>();
  for (const file of source_files(root)) {
    const text = readFileSync(file, "utf8");
    const info = ts.preProcessFile(text, true, true);
    const targets = info.importedFiles
      .map((entry) => resolve_import(file, entry.fileName))
      .filter((path): path is string => path !== null)
      .concat(glob_imports(file, text))
      .map((path) => relative(root, path));
    graph.set(relative(root, file), [...new Set(targets)].sort());
  }
  return graph;
}

/** The groups of files that reach each other through imports (Tarjan's strongly connected parts). */
export function import_circles(graph: Map<string, string[]>): string[][] {
  let counter = 0;
  const index = new Map<string, number>();
  const low = new Map<string, number>();
  const stack: string[] = [];
  const on_stack = new Set<string>();
  const circles: string[][] = [];
  const visit = (node: string) => {
    index.set(node, counter);
    low.set(node, counter);
    counter += 1;
    stack.push(node);
    on_stack.add(node);
    for (const next of graph.get(node) ?? []) {
      if (!index.has(next)) {
        visit(next);
        low.set(node, Math.min(low.get(node)!, low.get(next)!));
      } else if (on_stack.has(next)) {
        low.set(node, Math.min(low.get(node)!, index.get(next)!));
      }
    }
    if (low.get(node) !== index.get(node)) return;
    const group: string[] = [];
    let member: string;
    do {
      member = stack.pop()!;
      on_stack.delete(member);
      group.push(member);
    } while (member !== node);
    const self_import = (graph.get(node) ?? []).includes(node);
    if (group.length > 1 || self_import) circles.push(group.sort());
  };
  for (const node of [...graph.keys()].sort()) if (!index.has(node)) visit(node);
  return circles.sort((a, b) => a[0]!.localeCompare(b[0]!));
}

export interface FunctionLength {
  file: string;
  name: string;
  lines: number;
}

function function_name(node: ts.Node, source: ts.SourceFile): string | null {
  if ((ts.isFunctionDeclaration(node) || ts.isClassDeclaration(node)) && node.name) return node.name.text;
  if (ts.isVariableStatement(node)) {
    const declaration = node.declarationList.declarations[0];
    const value = declaration?.initializer;
    if (!declaration || !value) return null;
    const unwrapped = ts.isCallExpression(value) ? value.arguments[0] : value;
    if (unwrapped && (ts.isArrowFunction(unwrapped) || ts.isFunctionExpression(unwrapped))) return declaration.name.getText(source);
  }
  return null;
}

/** The length in lines of every top-level function, component and class method of the sources. */
export function function_lengths(root = SOURCE_ROOT): FunctionLength[] {
  const lengths: FunctionLength[] = [];
  for (const file of source_files(root)) {
    const text = readFileSync(file, "utf8");
    const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true);
    const lines_of = (node: ts.Node) =>
      source.getLineAndCharacterOfPosition(node.getEnd()).line - source.getLineAndCharacterOfPosition(node.getStart(source)).line + 1;
    const add = (name: string, node: ts.Node) => lengths.push({ file: relative(root, file), name, lines: lines_of(node) });
    for (const statement of source.statements) {
      const inner = ts.isExportAssignment(statement) ? statement.expression : statement;
      if (ts.isClassDeclaration(inner)) {
        for (const member of inner.members) {
          if ((ts.isMethodDeclaration(member) || ts.isConstructorDeclaration(member)) && member.body) {
            add(`${inner.name?.text ?? "class"}.${member.name?.getText(source) ?? "constructor"}`, member);
          }
        }
        continue;
      }
      const name = function_name(inner, source);
      if (name) add(name, inner);
    }
  }
  return lengths;
}
