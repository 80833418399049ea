// The tool's problems with the listing files, one notice each: a file of thousands of languages may
// give thousands of them, drawn only in and near the view.
import { LongList } from "../../../ui/LongList";
import { Notice } from "../../../ui/Notice";

export function ListingProblems({ problems }: { problems: readonly string[] }) {
  if (problems.length === 0) return null;
  return (
    <LongList
      class="ls-problems"
      items={problems}
      item={(problem, index) => (
        // A problem the answer repeats would give two notices one key.
        <li key={`${problem}:${index}`} class="ls-problem">
          <Notice tone="warn" text={problem} />
        </li>
      )}
    />
  );
}
