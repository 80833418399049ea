// Every piece of the UI kit in its states, on one page that only the page tests build and open.
// "?theme=dark" or "?theme=light" and "?lang=tr" set the root the way the preferences would.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import "./gallery.css";
import logo from "../../../src/design/images/logo-mark.png";
import { request_write_preview } from "../../../src/data/write_preview";
import type { Tone } from "../../../src/lib/tone";
import { load_dictionary } from "../../../src/texts/dictionaries";
import { set_page_language } from "../../../src/texts/page_text";
import { AppIcon } from "../../../src/ui/AppIcon";
import { BarMeter } from "../../../src/ui/BarMeter";
import { Card } from "../../../src/ui/Card";
import { Chip, StoreOnlyTag } from "../../../src/ui/Chip";
import { Dialog } from "../../../src/ui/Dialog";
import { EmptyLine, EmptyState } from "../../../src/ui/EmptyState";
import { Figure } from "../../../src/ui/Figure";
import { Icon } from "../../../src/ui/Icon";
import { ICON_NAMES } from "../../../src/ui/icon_names";
import { KeyCaps } from "../../../src/ui/KeyCaps";
import { modifier_label } from "../../../src/ui/modifier_label";
import { ErrorFoot, ErrorNotice, Notice } from "../../../src/ui/Notice";
import { PageHeader } from "../../../src/ui/PageHeader";
import { Pill } from "../../../src/ui/Pill";
import { Section } from "../../../src/ui/Section";
import { SegmentedControl } from "../../../src/ui/SegmentedControl";
import { Skeleton } from "../../../src/ui/Skeleton";
import { Stars } from "../../../src/ui/Stars";
import { Stat } from "../../../src/ui/Stat";
import { StoreBadge } from "../../../src/ui/StoreBadge";
import { StudioMark } from "../../../src/ui/StudioMark";
import { Toolbar } from "../../../src/ui/Toolbar";
import { WritePreview } from "../../../src/ui/WritePreview";

const TONES: readonly Tone[] = ["neutral", "accent", "info", "ok", "warn", "bad"];
const STUDIO_COLOURS = ["indigo", "violet", "rose", "amber", "emerald", "teal", "sky", "slate"] as const;
const ILLUSTRATIONS = ["apps", "cloud", "reviews", "shield", "key", "plane", "pulse", "catalog", "text", "tools", "unknown"];
const PERMISSION_ERROR = "play: 403 The caller does not have permission";

const DRY_RUN_OUTPUT = [
  "12:00:01 [play] reading the listing of com.example.dragons",
  ...Array.from({ length: 20 }, (_, i) => `~ en-US short description ${i + 1}: "Old" → "New"`),
  "12:00:04 [play] dry run finished",
].join("\n");

function IconGrid() {
  return (
    <div class="gallery-icons">
      {ICON_NAMES.map((name) => (
        <div key={name} class="gallery-icon">
          <Icon name={name} size={20} />
          <Icon name={name} size={20} weight="fill" />
          <Icon name={name} size={20} weight="bold" />
          <span class="small muted">{name}</span>
        </div>
      ))}
    </div>
  );
}

function Texts() {
  return (
    <Section title="Chips, pills and keys" icon="tag">
      <div class="gallery-row">
        {TONES.map((tone) => (
          <Chip key={tone} tone={tone} text={tone} />
        ))}
        <Chip tone="outline" text="outline" />
        <Chip tone="ok" icon="check" text="with icon" />
        <Chip tone="info" dot={false} text="no dot" />
        <StoreOnlyTag />
      </div>
      <div class="gallery-row">
        {TONES.map((tone) => (
          <Pill key={tone} tone={tone} text={tone} />
        ))}
        {TONES.map((tone) => (
          <Pill key={`solid-${tone}`} tone={tone} solid text={`solid ${tone}`} />
        ))}
        <Pill tone="warn" icon="clock" text="with icon" />
      </div>
      <div class="gallery-row">
        <KeyCaps keys={[modifier_label(), "K"]} />
        <KeyCaps keys={["Shift", "F10"]} />
      </div>
    </Section>
  );
}

function Identity() {
  return (
    <Section title="Stores, apps and studios" icon="building">
      <div class="gallery-row">
        <StoreBadge store="ios" id="6450012345" />
        <StoreBadge store="android" id="com.example.dragons" />
        <StoreBadge store="android" off />
        <StoreBadge store="ios" id="6450012345" extra={<Chip tone="ok" text="live" />} />
      </div>
      <div class="gallery-row">
        {["Dragon Tiles", "Space Bakery", "zen-garden", "Q"].map((name) => (
          <AppIcon key={name} name={name} />
        ))}
        <AppIcon name="With picture" image={logo} />
      </div>
      <div class="gallery-row">
        {STUDIO_COLOURS.map((color) => (
          <StudioMark key={color} studio={{ name: `${color} games`, color, logo: null }} />
        ))}
        <StudioMark size="md" studio={{ name: "Moon Forge", color: "violet", logo: null }} />
        <StudioMark size="md" studio={{ name: "Logo Studio", color: "sky", logo }} />
        <StudioMark studio={null} />
      </div>
    </Section>
  );
}

function Figures() {
  const [clicks, set_clicks] = useState(0);
  return (
    <Section title="Figures and meters" icon="chart">
      <div class="gallery-grid">
        <Figure label="Installs" value="12,480" sub="last 28 days" icon="download" />
        {TONES.map((tone) => (
          <Figure key={tone} label={`Figure ${tone}`} value="4.6" tone={tone} />
        ))}
      </div>
      <div class="gallery-grid">
        <Stat label="Rating" value="4.6" delta={0.2} icon="star" />
        <Stat label="Crash rate" value="1.2 %" delta={-0.4} invert sub="lower is better" />
        <Stat label="Refunds" value="31" delta={6} invert />
        <Stat label="Reviews" value="204" delta={0} />
        <Stat label="Opened" value={String(clicks)} onClick={() => set_clicks(clicks + 1)} />
      </div>
      <div class="gallery-stack">
        <BarMeter value={0.62} label="Rollout" />
        {TONES.map((tone) => (
          <BarMeter key={tone} value={0.4} tone={tone} label={`Meter ${tone}`} />
        ))}
        <BarMeter value={1.4} thin label="Over the top" />
        <BarMeter value={0} thin label="Empty" />
      </div>
      <div class="gallery-row">
        {[0, 1, 3, 5].map((n) => (
          <Stars key={n} n={n} />
        ))}
        <Stars n={4} label="Average 4.2" />
      </div>
    </Section>
  );
}

function Notices() {
  return (
    <Section title="Notices" icon="info">
      <div class="gallery-stack">
        {TONES.filter((tone) => tone !== "bad").map((tone) => (
          <Notice key={tone} tone={tone} text={`A ${tone} notice`} />
        ))}
        <Notice tone="info" text="With an action" action={<button type="button" class="btn">Open</button>} />
        <ErrorNotice error={PERMISSION_ERROR} />
        <ErrorNotice error="the store answered 500" keep />
        <ErrorNotice error="the read was refused" tone="bad" />
        <Card title="Reviews" icon="message" foot={<ErrorFoot error={PERMISSION_ERROR} />}>
          <p>The card's content stays; its foot says what failed and what to do.</p>
        </Card>
      </div>
    </Section>
  );
}

function Empties() {
  return (
    <Section title="Loading and empty" icon="sparkle">
      <div class="gallery-grid">
        <Skeleton />
        <Skeleton lines={5} block />
      </div>
      <div class="gallery-grid">
        {ILLUSTRATIONS.map((kind) => (
          <EmptyState
            key={kind}
            kind={kind}
            compact={kind !== "apps"}
            title={`Nothing here: ${kind}`}
            text="What the screen would show, and how to get there."
            actions={kind === "apps" ? <button type="button" class="btn btn-primary">Add an app folder</button> : undefined}
          />
        ))}
      </div>
      <div class="gallery-stack">
        <EmptyLine text="No reviews in this period" />
        <EmptyLine tone="ok" icon="check" text="Nothing to fix" action={<button type="button" class="btn">Check again</button>} />
      </div>
    </Section>
  );
}

function Controls({ on_dialog }: { on_dialog: () => void }) {
  const [range, set_range] = useState<"7" | "28" | "90">("28");
  return (
    <Section title="Controls and containers" icon="sliders" plain>
      <Toolbar label="Gallery actions">
        <SegmentedControl
          label="Period"
          value={range}
          onChange={set_range}
          options={[
            { value: "7", label: "7 days" },
            { value: "28", label: "28 days", icon: "clock" },
            { value: "90", label: "90 days" },
          ]}
        />
        <button type="button" class="btn" onClick={on_dialog}>
          Open dialog
        </button>
        <button type="button" class="btn" onClick={() => void request_write_preview("Push the listing", { command: "ferroquill play listing push --dry-run", output: DRY_RUN_OUTPUT })}>
          Open preview
        </button>
      </Toolbar>
      <div class="gallery-grid">
        <Card title="A card" icon="layers" sub="with a sub line" actions={<button type="button" class="btn btn-ghost">More</button>} foot={<div class="card-foot">A foot line</div>}>
          <p>Padded body.</p>
        </Card>
        <Card pad={false}>
          <p>A card without head or padding.</p>
        </Card>
      </div>
    </Section>
  );
}

function Gallery() {
  const [dialog, set_dialog] = useState(false);
  return (
    <main class="gallery">
      <PageHeader
        eyebrow="Kit"
        title="The page UI kit"
        subtitle="Every piece in its states"
        icon="grid"
        actions={<button type="button" class="btn btn-primary">Primary</button>}
      />
      <Section title="Icons" icon="image">
        <IconGrid />
      </Section>
      <Texts />
      <Identity />
      <Figures />
      <Notices />
      <Empties />
      <Controls on_dialog={() => set_dialog(true)} />
      {dialog && (
        <Dialog
          title="A dialog"
          icon="info"
          onClose={() => set_dialog(false)}
          actions={
            <button type="button" class="btn btn-primary" data-autofocus onClick={() => set_dialog(false)}>
              Done
            </button>
          }
        >
          <p>Tab stays inside; Escape, the scrim and the close button close it.</p>
          <input class="gallery-input" aria-label="A field" />
        </Dialog>
      )}
      <WritePreview />
    </main>
  );
}

const query = new URLSearchParams(location.search);
const theme = query.get("theme");
if (theme === "light" || theme === "dark") document.documentElement.setAttribute("data-theme", theme);
const language = query.get("lang") === "tr" ? "tr" : "en";
document.documentElement.lang = language;
const root = document.getElementById("root");
void load_dictionary(language).then(() => {
  set_page_language(language);
  if (root) render(<Gallery />, root);
});
