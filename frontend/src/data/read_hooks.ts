// The hooks through which every screen reads: the saved answer of the read cache at once, then the
// tool when that answer is missing or out of date, shared with every other component of the key.
import { useCallback, useContext, useEffect, useMemo, useRef, useState } from "preact/hooks";
import { hostApi } from "../host/host_api";
import type { CachedRead } from "../host/host_records";
import type { Reader } from "../lib/answer_shape";
import { read_error_text, read_succeeded, short_error_line, type ToolResult } from "../host/tool_result";
import { page_clock } from "../lib/page_clock";
import { same_data } from "../lib/same_data";
import { store_error_text } from "../lib/store_errors";
import { ReadRegistryContext, useData, type ReadServices } from "./data_context";
import { is_stale } from "./freshness";
import { useLeftOutReport } from "./left_out_reports";
import { useFollowed } from "./use_followed";
import { useShapedAnswer } from "./use_shaped_answer";
import { event_tool_result, type ReadEvent } from "./read_events";
import { read_key } from "./read_key";
import { is_cancel_text } from "../lib/cancel_text";
import type { ReadRegistry, ReadSelector, ReadState } from "./read_registry";

type Args = Record<string, unknown>;

function useRegistry(hook: string): ReadRegistry {
  const registry = useContext(ReadRegistryContext);
  if (registry === null) throw new Error(`${hook} outside DataProvider`);
  return registry;
}

/**
 * What the reads the selector names are doing. The registry changes with every step of every read;
 * the component is drawn again only when the state of its own reads does.
 */
export function useReadState(selector: ReadSelector): ReadState {
  const registry = useRegistry("useReadState");
  return useFollowed(registry, () => registry.state(selector), same_data);
}

/** Whether one of the reads the selector names runs: what most places show of them. */
export function useReadsBusy(selector: ReadSelector): boolean {
  const registry = useRegistry("useReadsBusy");
  return useFollowed(registry, () => registry.state(selector).busy);
}

/**
 * Runs `action` each time the reads the selector names stop being busy. It follows the registry
 * without state of its own, so the component does not redraw on every step of the reads.
 */
export function useReadsEnded(selector: ReadSelector, action: () => void): void {
  const registry = useRegistry("useReadsEnded");
  const latest = useRef(action);
  latest.current = action;
  const selector_key = JSON.stringify(selector);
  useEffect(() => {
    let busy = registry.state(selector).busy;
    return registry.subscribe(() => {
      const now = registry.state(selector).busy;
      if (busy && !now) latest.current();
      busy = now;
    });
  }, [registry, selector_key]);
}

export interface ReadOptions<D = unknown> {
  args?: Args;
  /**
   * Reads the tool's data into the shape the screen draws: members of another type read as unknown.
   * Without it the data is handed on as the tool sent it.
   */
  shape?: Reader<D>;
  /** Hold no data and read nothing. */
  skip?: boolean;
  /** A store read: it follows the automatic-reading setting and the method's freshness. */
  network?: boolean;
}

export interface ReadView<D> {
  data: D | null;
  /** Time text of the data. */
  at: string | null;
  fromCache: boolean;
  loading: boolean;
  stale: boolean;
  /** The short line of the last failure; the data shown stays. */
  error: string | null;
  /**
   * An answer came but holds nothing the screen can use (data of another type, or none): the read
   * is over, what it would show is unknown.
   */
  unusable: boolean;
  command: string | null;
  justNow: boolean;
  pausedUntil: number | null;
  refresh: (force?: boolean) => Promise<void>;
}

interface Shown<D> {
  data: D | null;
  at: string | null;
  fromCache: boolean;
  stale: boolean;
  error: string | null;
  command: string | null;
}

const NOTHING: Shown<never> = { data: null, at: null, fromCache: false, stale: false, error: null, command: null };

/** The arguments as they travel: turned into JSON text and read back, so the key and the call agree. */
function useJsonArgs(args: Args | undefined): Args {
  const text = JSON.stringify(args ?? {});
  return useMemo(() => JSON.parse(text) as Args, [text]);
}

/** The provider's value changes with every list it holds; the hooks follow it without re-reading. */
function useLatest<T>(value: T): { readonly current: T } {
  const ref = useRef(value);
  ref.current = value;
  return ref;
}

function read_time(registry: ReadRegistry, key: string): string {
  return new Date(registry.state(key).lastAt ?? page_clock.now()).toISOString();
}

const explain_store_error = (raw: string) => store_error_text(raw);

/** The read's data when it has any; saved answers of failed runs are not shown. */
function cached_data<D>(answer: { value?: ToolResult<D> } | null): D | null {
  const data = answer?.value?.data;
  return data === undefined || data === null ? null : data;
}

/** Where a key's saved answer is looked for. */
interface SavedAnswerPlace {
  services: { readonly current: ReadServices };
  target: string;
  method: string;
  args: Args;
  key: string;
}

/** What the steps of a read share: the key's place, and how to show an answer or ask again. */
interface ReadSteps<D> extends SavedAnswerPlace {
  set_shown: (change: (previous: Shown<D>) => Shown<D>) => void;
  show_result: (result: ToolResult<D>) => void;
  refresh: (force?: boolean) => Promise<void>;
}

/**
 * The key's answer as a saved read: the page's own last answer when it has one (the host saved the
 * same answer, or an older one), else the host's saved copy. The page's own is taken as it is: a
 * tab visited again is not handed megabytes of the same answer afresh, nor read through anew.
 */
async function saved_answer<D>({ services, target, method, args, key }: SavedAnswerPlace): Promise<CachedRead<ToolResult<D>> | null> {
  const kept = services.current.registry.kept(key);
  const result = kept?.result as ToolResult<D> | undefined;
  if (kept !== undefined && result !== undefined && read_succeeded(result, method)) return { value: result, at: new Date(kept.at).toISOString() };
  return hostApi.cached<D>(method, target, args).catch(() => null);
}

/** Every component of the key hears how its reads go: out of date, failed, or done with new data. */
function useReadEvents<D>({ services, method, key, set_shown, show_result, refresh }: ReadSteps<D>, skip: boolean): void {
  useEffect(() => {
    if (skip) return undefined;
    return services.current.onRead(key, (event: ReadEvent) => {
      if (event.kind === "invalidate") {
        set_shown((previous) => ({ ...previous, stale: true }));
        void refresh(false);
      } else if (event.kind === "error") {
        if (!is_cancel_text(event.error)) set_shown((previous) => ({ ...previous, error: short_error_line(event.error) }));
      } else if (event.kind === "done") {
        const result = event_tool_result(event) as ToolResult<D>;
        if (read_succeeded(result, method)) show_result(result);
        else {
          const error = short_error_line(read_error_text(result, explain_store_error));
          set_shown((previous) => ({ ...previous, error, command: result.command ?? null }));
        }
      }
    });
  }, [key, skip]);
}

/**
 * The saved answer first (see `saved_answer`), then the tool when none is running yet and the read is due: a store read
 * only while automatic reading is on and its saved answer is out of date.
 */
function useSavedThenRead<D>(steps: ReadSteps<D>, skip: boolean, network: boolean, set_loading: (loading: boolean) => void): void {
  const { services, method, key, set_shown, refresh } = steps;
  useEffect(() => {
    set_shown(() => NOTHING);
    if (skip) {
      set_loading(false);
      return undefined;
    }
    set_loading(true);
    let mounted = true;
    void (async () => {
      const answer = await saved_answer<D>(steps);
      if (!mounted) return;
      const data = cached_data(answer);
      const at = data === null ? null : (answer?.at ?? null);
      const stale = data === null || is_stale(at, method, page_clock.now());
      if (data !== null) {
        const saved: Shown<D> = { data, at, fromCache: true, stale, error: null, command: answer?.value?.command ?? null };
        // A read that finished meanwhile is newer than the saved copy.
        set_shown((previous) => (previous.data === null ? saved : previous));
      }
      const { registry, settings } = services.current;
      const allowed = !network || settings.refresh.autoRead;
      if (!registry.active(key) && allowed && (!network || stale)) await refresh(false);
      if (mounted) set_loading(false);
    })();
    return () => {
      mounted = false;
    };
  }, [key, skip]);
}

export function useRead<D = unknown>(target: string, method: string, options: ReadOptions<D> = {}): ReadView<D> {
  const services = useLatest<ReadServices>(useData());
  const args = useJsonArgs(options.args);
  const key = read_key(target, method, args);
  const skip = options.skip === true;
  const state = useReadState(key);
  const [shown, set_shown] = useState<Shown<D>>(NOTHING);
  const [loading, set_loading] = useState(!skip);
  // Answers that arrive for a key the hook no longer shows are dropped.
  const current_key = useRef(key);
  current_key.current = key;

  const show_result = useCallback(
    (result: ToolResult<D>) => {
      set_shown((previous) =>
        previous.data === result.data && !previous.fromCache && previous.error === null
          ? previous
          : {
              // The same answer read again keeps what was read of it, and all made from that.
              data: same_data(previous.data, result.data) ? previous.data : (result.data ?? null),
              at: read_time(services.current.registry, key),
              fromCache: false,
              stale: false,
              error: null,
              command: result.command ?? null,
            },
      );
    },
    [key],
  );

  const refresh = useCallback(
    async (force = false) => {
      try {
        const result = (await services.current.schedule(target, method, args, 0, force)) as ToolResult<D>;
        if (current_key.current === key && read_succeeded(result, method)) show_result(result);
      } catch {
        // The key's "error" event shows what went wrong to every component of the key.
      }
    },
    [key],
  );

  const steps: ReadSteps<D> = { services, target, method, args, key, set_shown, show_result, refresh };
  useReadEvents(steps, skip);
  useSavedThenRead(steps, skip, options.network === true, set_loading);

  const { data, left_out, reading } = useShapedAnswer(options.shape, shown.data);
  useLeftOutReport(key, left_out);

  return {
    ...shown,
    data,
    unusable: shown.at !== null && data === null && !reading,
    loading: !skip && (loading || state.busy || reading),
    justNow: state.justNow,
    pausedUntil: state.pausedUntil,
    refresh,
  };
}

/**
 * The data of the method's last successful read, saved (the page's own answer first, as `useRead`
 * takes it) or new, read by `shape` once per answer (a saved answer is as likely damaged as a new
 * one); this hook never reads itself. A null target holds nothing and looks nothing up, for a read
 * that does not apply to what is shown.
 */
export function useCachedValue<D>(target: string | null, method: string, shape: Reader<D>, args?: Args): D | null {
  return useCachedAnswer(target, method, shape, args).data;
}

export interface CachedAnswer<D> {
  data: D | null;
  /** A good read was saved, but `shape` finds nothing in it: what it would show is unknown. */
  unusable: boolean;
}

/** `useCachedValue`, telling an answer that holds nothing usable from none at all. */
export function useCachedAnswer<D>(target: string | null, method: string, shape: Reader<D>, args?: Args): CachedAnswer<D> {
  const services = useLatest<ReadServices>(useData());
  const json_args = useJsonArgs(args);
  const key = target === null ? null : read_key(target, method, json_args);
  const [value, set_value] = useState<unknown>(null);

  useEffect(() => {
    set_value(null);
    if (target === null || key === null) return undefined;
    let mounted = true;
    let read_live = false;
    saved_answer({ services, target, method, args: json_args, key }).then(
      (answer) => {
        // The saved copy is older than any read that finished while it was looked up.
        const saved = answer?.value;
        if (mounted && !read_live && saved != null && read_succeeded(saved, method)) set_value(cached_data(answer));
      },
      () => {},
    );
    const stop = services.current.onRead(key, (event) => {
      if (event.kind !== "done") return;
      const result = event_tool_result(event);
      if (!read_succeeded(result, method)) return;
      read_live = true;
      set_value(result.data ?? null);
    });
    return () => {
      mounted = false;
      stop();
    };
  }, [key]);

  const { data, reading } = useShapedAnswer(shape, value);
  return { data, unusable: value !== null && data === null && !reading };
}
