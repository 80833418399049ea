import { Fragment } from "preact";

/**
 * A bundle id or package name that may wrap only after its dots: broken anywhere, "wordgar / den"
 * reads as two names.
 */
export function DottedId({ id, class: name }: { id: string; class?: string }) {
  const parts = id.split(".");
  return (
    <code class={name}>
      {parts.map((part, index) => (
        <Fragment key={index}>
          {part}
          {index < parts.length - 1 && (
            <>
              .<wbr />
            </>
          )}
        </Fragment>
      ))}
    </code>
  );
}
