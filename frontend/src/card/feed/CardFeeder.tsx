import { useEffect, useRef, useState } from "preact/hooks";
import { card_host } from "../api/card_host";
import { useDataValue } from "../../data/data_provider";
import { useReadsBusy } from "../../data/read_hooks";
import { TAG_ALL } from "../../data/read_key";
import { saved_answer } from "../../data/tool_calls";
import { listen_host_event } from "../../host/host_events";
import { in_desktop_host } from "../../host/page_host";
import type { AppRecord } from "../../lib/app_record";
import { page_clock } from "../../lib/page_clock";
import { CardFeed, card_apps, card_common } from "./card_feed";

function new_feed(): CardFeed {
  return new CardFeed({
    cached: (method, target, args) => saved_answer(method, target, args),
    send: (snapshot) => card_host.push(snapshot),
    now: () => page_clock.now(),
  });
}

/** Counts the card's requests and the ends of reading everything: each is a reason to gather. */
function useGatherRequests(busy: boolean): number {
  const [requests, set_requests] = useState(0);
  const was_busy = useRef(busy);
  useEffect(() => {
    if (was_busy.current && !busy) set_requests((count) => count + 1);
    was_busy.current = busy;
  }, [busy]);
  useEffect(() => {
    const subscribed = listen_host_event("card-request", () => set_requests((count) => count + 1)).catch(() => null);
    return () => void subscribed.then((stop) => stop?.()).catch(() => undefined);
  }, []);
  return requests;
}

function Feeder() {
  const data = useDataValue();
  const busy = useReadsBusy({ tags: [TAG_ALL] });
  const requests = useGatherRequests(busy);
  const [feed] = useState(new_feed);

  // Only these start a gathering; the statuses and the busy flag are read as they stand then. The
  // mute starts one: the card's own menu offers "Mute" or "Unmute" by the snapshot it holds.
  useEffect(() => {
    if (!data.ready) return;
    const status_of = (app: AppRecord) => data.liveFor(app) ?? data.statusFor(app);
    const apps = card_apps(data.apps, status_of, data.accounts);
    const options = card_common({ ...data, busy, now: page_clock.now() });
    feed.gather(apps, options).catch(() => undefined);
  }, [data.ready, requests, data.apps, data.muteUntil]);

  return null;
}

/** Keeps the tray card's snapshot current; the card exists only inside the desktop host. */
export function CardFeeder() {
  return in_desktop_host() ? <Feeder /> : null;
}
