// A page for the page tests only: parts that fail on demand inside a screen's boundary and inside the
// window's, nested as the main page nests them.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { install_crash_handlers } from "../../../src/lib/crash/install_crash_handlers";
import { ErrorBoundary } from "../../../src/shell/ErrorBoundary";

type Part = "screen" | "window";

const broken = new Set<Part>();

function Fragile({ part }: { part: Part }) {
  if (broken.has(part)) throw new Error(`the ${part} part broke`);
  return <p>The {part} part works.</p>;
}

function TestPage() {
  const [, redraw] = useState(0);
  const set_broken = (part: Part, fails: boolean) => {
    if (fails) broken.add(part);
    else broken.delete(part);
    redraw((count) => count + 1);
  };
  return (
    <main class="content">
      <h1>Crash panels</h1>
      <div class="actions">
        <button type="button" class="btn" onClick={() => set_broken("screen", true)}>
          Break the screen
        </button>
        <button type="button" class="btn" onClick={() => set_broken("screen", false)}>
          Mend the screen
        </button>
        <button type="button" class="btn" onClick={() => set_broken("window", true)}>
          Break the window
        </button>
      </div>
      <Fragile part="window" />
      <ErrorBoundary where="screen test">
        <Fragile part="screen" />
      </ErrorBoundary>
    </main>
  );
}

install_crash_handlers();
render(
  <ErrorBoundary where="app" full>
    <TestPage />
  </ErrorBoundary>,
  document.getElementById("root")!,
);
