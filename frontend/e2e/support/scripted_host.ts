// The page tests' stand-in for the desktop shell: installed by an init script into every page as the
// same frozen `window.__FQ_HOST__` the program injects, with a log of calls that survives reloads of
// the tab, answers scripted by the test and events the test emits.

/**
 * How a command answers: resolve with `value` or reject with `error`, both passed unchanged; or,
 * `held`, not yet: the call waits until the test settles it (a long job that runs while the test
 * looks at the page).
 */
export type Outcome = { value: unknown } | { error: unknown } | { held: true };
/** How a held call ends. */
export type Settlement = { value: unknown } | { error: unknown };

/**
 * Answers of one command that depend on its arguments. `by` names the argument members that pick
 * the answer (a dotted path reaches inside: "params.args"); an entry matches when those members'
 * values equal its `match`, in that order (objects compare by content, member order aside). A
 * call that no entry matches in full tries its first members only, dropping one from the end each
 * time, then takes `otherwise`.
 */
export interface KeyedAnswers {
  by: string[];
  entries: { match: unknown[]; outcome: Outcome }[];
  otherwise?: Outcome;
}

export interface ScriptedHostConfig {
  label: string;
  answers?: Record<string, Outcome>;
  /** Command name to answers picked by its arguments; an answer set by the test still wins. */
  keyed?: Record<string, KeyedAnswers>;
  /**
   * Command name to the window-label patterns allowed to call it ("menu-*" matches any "menu-"
   * label); the shell's own calls are "plugin:event|listen", "plugin:event|unlisten" and
   * "plugin:window|start_dragging". Without a table every call is allowed.
   */
  permissions?: Record<string, string[]>;
  /**
   * False keeps the call log in memory only, so that it does not survive a reload: the stored log
   * is rewritten whole on every call, which grows with the calls before it and would swamp a
   * benchmark of a page that makes thousands.
   */
  persistLog?: boolean;
  /**
   * The single command (with its arguments) that answers each member of the start-up answer
   * (`page_start`): unless the test answers it, that answer is made of theirs, a held or failing one
   * left out, so that the page asks for it alone. The tool never runs yet ("sidecar" null).
   */
  startMembers?: Record<string, { command: string; args: Record<string, unknown> }>;
  /** The assistant runs the start-up answer says the program's last end cut short; none unless given. */
  interruptedFixRuns?: unknown[];
  /** The finished assistant runs the start-up answer says still wait for their undo; none unless given. */
  undoableFixRuns?: unknown[];
}

export interface HostCall {
  name: string;
  args: unknown;
  refused: boolean;
}

/** Test-side handle, reached through `window.__FQ_TEST_HOST__`. */
export interface ScriptedHostControl {
  calls(): HostCall[];
  loads(): number;
  emit(event: string, payload: unknown): number;
  answer(name: string, outcome: Outcome): void;
  /** Settles the oldest held call of the command; false when none waits. */
  settle(name: string, outcome: Settlement): boolean;
}

/**
 * A change the page makes to each answer before handing it on, set by a test's own init script as
 * `globalThis.__FQ_TEST_RESHAPE__`: answers too large to send into the page are grown inside it.
 */
export type Reshape = (name: string, args: unknown, value: unknown) => unknown;

declare global {
  var __FQ_TEST_HOST__: ScriptedHostControl | undefined;
  var __FQ_TEST_RESHAPE__: Reshape | undefined;
}

/** Runs in the page before any of its scripts; must not reach anything outside its own body. */
export function install_scripted_host(config: ScriptedHostConfig): void {
  if (window.top !== window) return;
  // The log keeps each call under a key of its own: rewriting the whole log on every call took a
  // page's start a few hundred milliseconds, and more the more it called.
  const LOG_LENGTH_KEY = "fq-test-host-calls";
  const log_key = (n: number) => `fq-test-host-call-${n}`;
  const LOADS_KEY = "fq-test-host-loads";
  const read = <T,>(key: string, fallback: T): T => {
    try {
      return (JSON.parse(sessionStorage.getItem(key) ?? "null") as T | null) ?? fallback;
    } catch {
      return fallback;
    }
  };
  const write = (key: string, value: unknown) => {
    try {
      sessionStorage.setItem(key, JSON.stringify(value));
    } catch {
      // pages without storage (about:blank) keep no log
    }
  };
  write(LOADS_KEY, read(LOADS_KEY, 0) + 1);

  const answers: Record<string, Outcome> = { ...(config.answers ?? {}) };
  // One text per list of values, objects with sorted member names, to look entries up by.
  const key_of = (values: unknown[]): string => {
    const sorted = (value: unknown): unknown => {
      if (Array.isArray(value)) return value.map(sorted);
      if (typeof value !== "object" || value === null) return value ?? null;
      return Object.fromEntries(
        Object.keys(value)
          .sort()
          .map((key) => [key, sorted((value as Record<string, unknown>)[key])]),
      );
    };
    return JSON.stringify(values.map(sorted));
  };
  const keyed = new Map(
    Object.entries(config.keyed ?? {}).map(([name, table]) => [
      name,
      { ...table, found: new Map(table.entries.map((entry) => [key_of(entry.match), entry.outcome])) },
    ]),
  );
  const keyed_outcome = (name: string, args: unknown): Outcome | undefined => {
    const table = keyed.get(name);
    if (!table) return undefined;
    const values = table.by.map((path) =>
      path.split(".").reduce<unknown>((value, member) => (value as Record<string, unknown> | null | undefined)?.[member], args),
    );
    for (let length = values.length; length > 0; length--) {
      const found = table.found.get(key_of(values.slice(0, length)));
      if (found) return found;
    }
    return table.otherwise;
  };
  const handlers = new Map<string, Set<(payload: unknown) => void>>();

  const allowed = (name: string): boolean => {
    if (!config.permissions) return true;
    return (config.permissions[name] ?? []).some((pattern) =>
      pattern.endsWith("*") ? config.label.startsWith(pattern.slice(0, -1)) : pattern === config.label,
    );
  };
  const held = new Map<string, ((outcome: Settlement) => void)[]>();
  const memory_log: HostCall[] = [];
  const log_call = (entry: HostCall) => {
    if (config.persistLog === false) {
      memory_log.push(entry);
      return;
    }
    const length = read(LOG_LENGTH_KEY, 0);
    write(log_key(length), entry);
    write(LOG_LENGTH_KEY, length + 1);
  };
  const stored_log = (): HostCall[] =>
    Array.from({ length: read(LOG_LENGTH_KEY, 0) }, (_, n) => read<HostCall | null>(log_key(n), null)).filter(
      (entry): entry is HostCall => entry !== null,
    );
  // Looked up at each call: the order in which init scripts run is not defined.
  const reshaped = (name: string, args: unknown, value: unknown) =>
    globalThis.__FQ_TEST_RESHAPE__ ? globalThis.__FQ_TEST_RESHAPE__(name, args, value) : value;
  const start_answer = (members: NonNullable<ScriptedHostConfig["startMembers"]>): Record<string, unknown> => {
    const start: Record<string, unknown> = {
      sidecar: null,
      interruptedFixRuns: config.interruptedFixRuns ?? [],
      undoableFixRuns: config.undoableFixRuns ?? [],
    };
    const errors: Record<string, string> = {};
    for (const [member, { command, args }] of Object.entries(members)) {
      const outcome = answers[command] ?? keyed_outcome(command, args);
      if (outcome && "held" in outcome) continue;
      if (outcome && "error" in outcome) {
        const { error } = outcome;
        errors[member] = typeof error === "object" && error !== null && "message" in error ? String(error.message) : String(error);
        continue;
      }
      start[member] = reshaped(command, args, outcome ? outcome.value : null);
    }
    return Object.keys(errors).length > 0 ? { ...start, errors } : start;
  };
  const call = (name: string, args: unknown): Promise<unknown> => {
    const refused = !allowed(name);
    log_call({ name, args, refused });
    if (refused) return Promise.reject(`Command ${name} not allowed by ACL`);
    const outcome = answers[name] ?? keyed_outcome(name, args);
    if (!outcome && name === "page_start" && config.startMembers) return Promise.resolve(start_answer(config.startMembers));
    if (outcome && "held" in outcome) {
      return new Promise((resolve, reject) => {
        const waiting = held.get(name) ?? [];
        waiting.push((end) => ("error" in end ? reject(end.error) : resolve(end.value)));
        held.set(name, waiting);
      });
    }
    if (outcome && "error" in outcome) return Promise.reject(outcome.error);
    return Promise.resolve(reshaped(name, args, outcome ? outcome.value : null));
  };

  const host = Object.freeze({
    label: config.label,
    invoke: (name: string, args: Record<string, unknown> = {}) => call(name, args),
    listen: (event: string, handler: (payload: unknown) => void) =>
      call("plugin:event|listen", { event }).then(() => {
        const set = handlers.get(event) ?? new Set();
        set.add(handler);
        handlers.set(event, set);
        return () => call("plugin:event|unlisten", { event }).then(() => void set.delete(handler));
      }),
    startDragging: () => call("plugin:window|start_dragging", {}).then(() => undefined),
  });
  Object.defineProperty(window, "__FQ_HOST__", { value: host, enumerable: false });

  const control: ScriptedHostControl = {
    calls: () => (config.persistLog === false ? [...memory_log] : stored_log()),
    loads: () => read(LOADS_KEY, 0),
    emit: (event, payload) => {
      const set = handlers.get(event) ?? new Set();
      set.forEach((handler) => handler(payload));
      return set.size;
    },
    answer: (name, outcome) => {
      answers[name] = outcome;
    },
    settle: (name, outcome) => {
      const next = held.get(name)?.shift();
      next?.(outcome);
      return next !== undefined;
    },
  };
  Object.defineProperty(window, "__FQ_TEST_HOST__", { value: Object.freeze(control), enumerable: false });
}
