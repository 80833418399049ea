import appstore from "./images/appstore.svg";
import googleplay from "./images/googleplay.svg";

/** A small inline mark of a store; hidden from assistive technology, the text beside it names the store. */
export function StoreMark({ store, class: extra }: { store: string; class?: string }) {
  const ios = store === "ios";
  const classes = ["store-mark", ios ? "sm-appstore" : "sm-googleplay", extra].filter(Boolean).join(" ");
  return <img class={classes} src={ios ? appstore : googleplay} alt="" aria-hidden="true" draggable={false} />;
}
