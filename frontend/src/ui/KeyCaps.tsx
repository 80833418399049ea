/** A shortcut as its keys, each in a key cap: ["Ctrl", "K"]. */
export function KeyCaps({ keys }: { keys: readonly string[] }) {
  return (
    <span class="kbd-group">
      {keys.map((key, index) => (
        <kbd key={index} class="kbd">
          {key}
        </kbd>
      ))}
    </span>
  );
}
