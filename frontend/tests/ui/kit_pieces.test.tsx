// @vitest-environment happy-dom
// The states of the kit's pieces that screens rely on: which class, role, mark or text each state
// gives. The look is the style sheet's and is left to the gallery's screenshots.
import { render, type VNode } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { set_page_language } from "../../src/texts/page_text";
import { BarMeter } from "../../src/ui/BarMeter";
import { Chip, StoreOnlyTag } from "../../src/ui/Chip";
import { Illustration } from "../../src/ui/Illustration";
import { ErrorFoot, ErrorNotice, Notice } from "../../src/ui/Notice";
import { Pill } from "../../src/ui/Pill";
import { Section } from "../../src/ui/Section";
import { SegmentedControl } from "../../src/ui/SegmentedControl";
import { Skeleton } from "../../src/ui/Skeleton";
import { Stars } from "../../src/ui/Stars";
import { Stat } from "../../src/ui/Stat";
import { StoreBadge } from "../../src/ui/StoreBadge";
import { StudioMark } from "../../src/ui/StudioMark";

afterEach(() => {
  act(() => render(null, document.body));
  set_page_language("en");
});

function draw(node: VNode): HTMLElement {
  act(() => render(node, document.body));
  return document.body.firstElementChild as HTMLElement;
}

const icons = (element: Element) => Array.from(element.querySelectorAll("svg"), (svg) => svg.dataset["icon"]);

describe("chips and pills", () => {
  it.each([
    ["a toned chip with a dot", <Chip tone="ok" text="Live" />, "chip ok", [], 1],
    ["a chip's icon in place of its dot", <Chip tone="warn" icon="clock" text="Soon" />, "chip warn", ["clock"], 0],
    ["an outline chip without a dot", <Chip tone="outline" text="Draft" />, "chip outline", [], 0],
    ["a chip whose dot is off", <Chip tone="info" dot={false} text="Beta" />, "chip info", [], 0],
    ["a solid pill with its dot", <Pill tone="bad" solid text="Halted" />, "ds-pill bad solid", [], 1],
    ["the store-only tag", <StoreOnlyTag />, "chip outline", ["cloud"], 0],
  ])("draws %s", (_case, node, classes, icon_names, dots) => {
    const element = draw(node);
    expect(element.className).toBe(classes);
    expect(icons(element)).toEqual(icon_names);
    expect(element.querySelectorAll(".chip-dot, .ds-pill-dot")).toHaveLength(dots);
  });

  it("titles the store-only tag with what store-only means", () => {
    expect(draw(<StoreOnlyTag />).title).toBe(
      "On a store account, no local project (no app folder on this machine): store data only (read-only)",
    );
  });
});

describe("StoreBadge", () => {
  it("shows the id in monospace with the id as its title", () => {
    const badge = draw(<StoreBadge store="ios" id="6450012345" />);
    expect(badge.className).toBe("store-badge");
    expect(badge.textContent).toBe("App Store6450012345");
    expect(badge.querySelector("code")?.title).toBe("6450012345");
  });

  it.each([
    ["en", "Google Play· not set up", "not set up"],
    ["tr", "Google Play· kurulmamış", "kurulmamış"],
  ] as const)("marks a store that is not set up, dimmed, in %s", (language, text, title) => {
    set_page_language(language);
    const badge = draw(<StoreBadge store="android" id="com.example" off />);
    expect(badge.className).toBe("store-badge off");
    expect(badge.textContent).toBe(text);
    expect(badge.querySelector(".store-badge-id")?.getAttribute("title")).toBe(title);
  });
});

describe("StudioMark", () => {
  it.each([
    ["a studio's initials in its colour", { name: "Moon Forge", color: "rose", logo: null }, "SPAN", "studio-mark studio-rose sm", "MF"],
    ["a studio's logo", { name: "Moon Forge", color: "rose", logo: "data:image/png;base64,AA==" }, "IMG", "studio-mark sm", ""],
    ["no studio", null, "SPAN", "studio-mark none sm", ""],
  ] as const)("draws %s", (_case, studio, tag, classes, text) => {
    const mark = draw(<StudioMark studio={studio} />);
    expect([mark.tagName, mark.className, mark.textContent]).toEqual([tag, classes, text]);
  });
});

describe("notices", () => {
  it.each([
    ["bad", "alert", "alertCircle"],
    ["warn", "status", "alert"],
    ["ok", "status", "check"],
    ["info", "status", "info"],
    ["accent", "status", "info"],
    ["neutral", "status", "info"],
  ] as const)("announces a %s notice as %s with the %s icon", (tone, role, icon) => {
    const notice = draw(<Notice tone={tone} text="Text" />);
    expect([notice.className, notice.getAttribute("role"), icons(notice)]).toEqual([`notice ${tone}`, role, [icon]]);
  });

  it.each([
    ["a known store error, with its fix hint", "play: 403 forbidden", false, "notice warn", ["alert", "wand"]],
    ["an unknown error, without a hint", "the disk is full", false, "notice warn", ["alert"]],
    ["the kept read's error", "the store answered 500", true, "notice warn", ["alert"]],
  ])("writes %s", (_case, error, keep, classes, icon_names) => {
    const notice = draw(<ErrorNotice error={error} keep={keep} />);
    expect(notice.className).toBe(classes);
    expect(icons(notice)).toEqual(icon_names);
    expect(notice.querySelector(".selectable")?.textContent).toBe(
      keep ? `The last read failed, so this shows the previous one: ${error}` : error,
    );
  });

  it("puts the error and its hint in a card foot", () => {
    const foot = draw(<ErrorFoot error="ffmpeg not found" />);
    expect(foot.className).toBe("card-foot err-foot");
    expect(foot.querySelector(".err-hint")?.textContent).not.toBe("");
  });
});

describe("figures", () => {
  it.each([
    ["a rise", 3, false, "+3", "ds-stat-delta up"],
    ["a fall where less is better", -0.25, true, "-0.25", "ds-stat-delta up"],
    ["a rise where less is better", 2, true, "+2", "ds-stat-delta down"],
    ["no change", 0, false, "0", "ds-stat-delta"],
  ])("marks %s", (_case, delta, invert, text, classes) => {
    const delta_element = draw(<Stat label="Crashes" value="12" delta={delta} invert={invert} />).querySelector(".ds-stat-delta");
    expect([delta_element?.textContent, delta_element?.className]).toEqual([text, classes]);
  });

  it("makes a clickable stat a button and leaves out a missing delta", () => {
    const clicked = vi.fn();
    const stat = draw(<Stat label="Reviews" value="4" onClick={clicked} />);
    expect(stat.tagName).toBe("BUTTON");
    expect(stat.querySelector(".ds-stat-delta")).toBeNull();
    stat.click();
    expect(clicked).toHaveBeenCalledTimes(1);
  });

  it.each([Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY])("leaves out a delta of %s rather than writing it", (delta) => {
    expect(draw(<Stat label="Reach" value="–" delta={delta} />).querySelector(".ds-stat-delta")).toBeNull();
  });

  it.each([
    [0.42, "accent", false, "bar", "42"],
    [1.5, "bad", true, "bar bad thin", "100"],
    [-1, "ok", false, "bar ok", "0"],
  ] as const)("fills a bar meter for %s in tone %s", (value, tone, thin, classes, now) => {
    const meter = draw(<BarMeter value={value} tone={tone} thin={thin} label="Rollout" />);
    expect([meter.className, meter.getAttribute("role"), meter.getAttribute("aria-valuenow")]).toEqual([classes, "meter", now]);
    expect((meter.firstElementChild as HTMLElement).style.width).toBe(`${now}%`);
  });

  it.each([
    [3, undefined, "3 of 5 stars", 3],
    [1, undefined, "1 of 5 stars", 1],
    [7, undefined, "5 of 5 stars", 5],
    [4.4, "Average 4.4", "Average 4.4", 4],
  ])("fills %s stars, read as %j", (n, label, read, filled) => {
    const stars = draw(<Stars n={n} {...(label ? { label } : {})} />);
    expect(stars.getAttribute("aria-label")).toBe(read);
    expect(stars.querySelectorAll("svg.on")).toHaveLength(filled);
    expect(stars.querySelectorAll("svg")).toHaveLength(5);
  });
});

describe("Skeleton", () => {
  it("is a busy placeholder whose line widths take turns, after an optional block", () => {
    const skeleton = draw(<Skeleton lines={7} block />);
    expect([skeleton.getAttribute("aria-busy"), skeleton.getAttribute("aria-label")]).toEqual(["true", "Loading"]);
    expect(skeleton.firstElementChild?.className).toBe("sk-block");
    const widths = Array.from(skeleton.querySelectorAll<HTMLElement>(".sk-line"), (line) => line.style.width);
    expect(widths).toEqual(["92%", "76%", "84%", "58%", "70%", "92%", "76%"]);
  });
});

describe("Illustration", () => {
  it.each([
    ["apps", "illo illo-apps", ["phone", "plus"]],
    ["tools", "illo illo-tools", ["cube", "wrench"]],
    ["shield", "illo illo-shield", ["shieldCheck"]],
    ["unknown", "illo illo-unknown", ["question"]],
    ["something new", "illo illo-unknown", ["question"]],
    ["constructor", "illo illo-unknown", ["question"]],
  ])("draws the kind %j", (kind, classes, icon_names) => {
    const picture = draw(<Illustration kind={kind} />);
    expect([picture.className, picture.getAttribute("aria-hidden"), icons(picture)]).toEqual([classes, "true", icon_names]);
  });
});

describe("controls and containers", () => {
  it("presses the current segment and reports the pressed one's value", () => {
    const changed = vi.fn();
    const group = draw(
      <SegmentedControl
        label="Period"
        value="28"
        onChange={changed}
        options={[
          { value: "7", label: "7 days" },
          { value: "28", label: "28 days" },
        ]}
      />,
    );
    expect([group.getAttribute("role"), group.getAttribute("aria-label")]).toEqual(["group", "Period"]);
    const buttons = Array.from(group.querySelectorAll("button"));
    expect(buttons.map((button) => button.getAttribute("aria-pressed"))).toEqual(["false", "true"]);
    buttons[0]?.click();
    expect(changed).toHaveBeenCalledWith("7");
  });

  it("labels a section by its heading", () => {
    const section = draw(<Section title="Releases">body</Section>);
    const heading = document.getElementById(section.getAttribute("aria-labelledby") ?? "");
    expect([heading?.tagName, heading?.textContent]).toEqual(["H2", "Releases"]);
  });
});
