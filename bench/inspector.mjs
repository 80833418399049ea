// The main page's web inspector (WebKitGTK's remote inspector over HTTP, which the program keeps
// only when driven for tests), spoken to from node: the benchmarks that need the engine's own
// records use it where WebDriver would sit.
import { wait_for } from "../tests/smoke/program_harness.mjs";

/** The main page's inspector target: commands go in, and events come out, through the page target. */
export async function connect_inspector(port, limit_ms) {
  const listing = await wait_for(
    "the inspector's list of pages",
    async () => {
      const text = await fetch(`http://127.0.0.1:${port}/`).then((response) => response.text(), () => "");
      return text.includes("index.html") ? text : undefined;
    },
    limit_ms,
    250,
  );
  const [, connection, target] = [...listing.matchAll(/targeturl">([^<]*)<.*?socket\/(\d+)\/(\d+)\/WebPage/g)].find((row) => row[1].endsWith("index.html")).slice(1);
  const socket = new WebSocket(`ws://127.0.0.1:${port}/socket/${connection}/${target}/WebPage`);
  const events = [];
  const waiting = new Map();
  let page_target = null;
  let next_id = 1;
  socket.onmessage = (message) => {
    const data = JSON.parse(String(message.data));
    if (data.method === "Target.targetCreated") page_target = data.params.targetInfo.targetId;
    if (data.method !== "Target.dispatchMessageFromTarget") return;
    const inner = JSON.parse(data.params.message);
    if (inner.id !== undefined && waiting.has(inner.id)) {
      waiting.get(inner.id)(inner);
      waiting.delete(inner.id);
    } else events.push(inner);
  };
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = reject;
  });
  await wait_for("the page target", async () => page_target ?? undefined);
  const send = (method, params = {}) =>
    new Promise((resolve) => {
      const id = next_id++;
      waiting.set(id, resolve);
      socket.send(JSON.stringify({ id, method: "Target.sendMessageToTarget", params: { targetId: page_target, message: JSON.stringify({ id, method, params }) } }));
    });
  return { send, events, close: () => socket.close() };
}

/** What the harness's walks need of a WebDriver session, through the inspector's Runtime domain. */
export function inspector_session({ send }) {
  const value_of = (answer) => {
    if (answer.error || answer.result?.wasThrown) throw new Error(`the page's script failed: ${JSON.stringify(answer).slice(0, 500)}`);
    const text = answer.result.result.value;
    return text === undefined ? undefined : JSON.parse(text);
  };
  const call = (script, args, extra = "") => `(function(){ ${script} }).apply(null, [...${JSON.stringify(args)}${extra}])`;
  return {
    async execute(script, args = []) {
      return value_of(await send("Runtime.evaluate", { expression: `JSON.stringify(${call(script, args)} ?? null)`, returnByValue: true }));
    },
    async execute_async(script, args = []) {
      const made = await send("Runtime.evaluate", { expression: `new Promise((done) => ${call(script, args, ", done")}).then((value) => JSON.stringify(value ?? null))` });
      return value_of(await send("Runtime.awaitPromise", { promiseObjectId: made.result.result.objectId, returnByValue: true }));
    },
  };
}
