// @vitest-environment happy-dom
// The feed of a search that leaves no app says the search hides them: the stores were read.
import { render } from "preact";
import { afterEach, expect, it } from "vitest";
import { FeedPanel } from "../../../src/screens/portfolio/FeedPanel";
import { portfolio_feed } from "../../../src/screens/portfolio/portfolio_feed";

afterEach(() => render(null, document.body));

it.each<[string, boolean, string]>([
  ["the search hides every app", true, "Changes hidden by the search Clear the search to see what changed."],
  ["nothing happened to the apps shown", false, "Nothing changed yet Read the stores to see releases and health here."],
])("an empty feed when %s", (_case, all_hidden, said) => {
  render(<FeedPanel feed={portfolio_feed([], () => null)} now={0} allHidden={all_hidden} />, document.body);
  expect(document.body.textContent).toContain(said);
});
