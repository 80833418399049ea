// A component drawn again only when a prop changes identity, for the items of long lists. Our own,
// not preact/compat's: importing compat hooks its React emulation into every render of the page.
import { Component, h, type FunctionComponent } from "preact";

function same_props<P extends object>(a: P, b: P): boolean {
  const keys = Object.keys(a) as (keyof P)[];
  return keys.length === Object.keys(b).length && keys.every((key) => Object.is(a[key], b[key]));
}

export function memo<P extends object>(draw: FunctionComponent<P>): FunctionComponent<P> {
  class Memoised extends Component<P> {
    override shouldComponentUpdate(next: P): boolean {
      return !same_props(this.props, next);
    }

    override render(props: P) {
      return h(draw, props);
    }
  }
  return Memoised as unknown as FunctionComponent<P>;
}
