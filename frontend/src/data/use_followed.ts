// A component's hold on a store that tells its followers of each change: the component is drawn
// again when a change gives `read` another answer, and only then.
import { useEffect, useRef, useState } from "preact/hooks";

export interface Followed {
  subscribe(listener: () => void): () => void;
}

/** What `read` answers now. */
export function useFollowed<S>(source: Followed, read: () => S): S {
  const [, set_draws] = useState(0);
  const value = read();
  const shown = useRef(value);
  shown.current = value;
  const latest = useRef(read);
  latest.current = read;
  useEffect(() => {
    const follow = () => {
      if (!Object.is(latest.current(), shown.current)) set_draws((draws) => draws + 1);
    };
    // A change between the render and this subscription would otherwise go unseen.
    follow();
    return source.subscribe(follow);
  }, [source]);
  return value;
}
