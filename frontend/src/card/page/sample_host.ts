import type { CardHost } from "../api/card_host";
import type { CardSnapshot } from "../api/card_snapshot";

/** Query members that shape the sample: "empty" clears the lists, else "busy" marks a read running. */
export function shape_sample(fixture: CardSnapshot, query: URLSearchParams): CardSnapshot {
  if (query.get("empty")) {
    return { ...fixture, rejections: [], releases: [], health: [], reviews: { recent: 0, low: [] } };
  }
  return { ...fixture, busy: Boolean(query.get("busy")) };
}

/** Stands in for the host when the card page is opened in a plain browser. */
export async function sample_card_host(query: URLSearchParams): Promise<CardHost> {
  const { CARD_FIXTURE } = await import("./fixture");
  const snapshot = shape_sample(CARD_FIXTURE, query);
  const nothing = () => () => undefined;
  return {
    push: async () => undefined,
    onRequest: nothing,
    get: async () => snapshot,
    onSnapshot: nothing,
    onShown: nothing,
    action: (action, arg) => console.log("card action", action, arg ?? ""),
  };
}
