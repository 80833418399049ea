// A component's hold on a store that tells its followers of each change: the component is drawn
// again when a change gives `read` another answer, and only then. `same` says what counts as the
// same answer: identity, unless the answer is made anew at each read.
import { useEffect, useRef, useState } from "preact/hooks";

export interface Followed {
  subscribe(listener: () => void): () => void;
}

/** What `read` answers now. */
export function useFollowed<S>(source: Followed, read: () => S, same: (a: S, b: S) => boolean = Object.is): S {
  const [, set_draws] = useState(0);
  const value = read();
  const shown = useRef(value);
  shown.current = value;
  const latest = useRef({ read, same });
  latest.current = { read, same };
  useEffect(() => {
    const follow = () => {
      const { read, same } = latest.current;
      if (!same(read(), shown.current)) set_draws((draws) => draws + 1);
    };
    // A change between the render and this subscription would otherwise go unseen.
    follow();
    return source.subscribe(follow);
  }, [source]);
  return value;
}
