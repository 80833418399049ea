import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { LongList } from "../../../ui/LongList";
import { Section } from "../../../ui/Section";
import { InternalGroupsEditor, WhatToTestEditor } from "./BuildEditors";
import { beta_state_text, beta_state_tone, build_key, is_usable_build, type BetaBuild, type BetaGroup } from "./testflight_rules";

type EditorKind = "what" | "groups";

interface OpenEditor {
  build: string;
  kind: EditorKind;
}

function StateChip({ label, state }: { label: string; state: string | null | undefined }) {
  return (
    <span class="tf-state">
      <span class="muted">{label}</span>
      <Chip tone={beta_state_tone(state)} text={beta_state_text(state)} />
    </span>
  );
}

interface BuildRowProps {
  build: BetaBuild;
  groups: readonly BetaGroup[];
  /** Null for a store-only app: it has no folder to write from. */
  hook: WriteHook | null;
  open: EditorKind | null;
  onToggle: (kind: EditorKind) => void;
  onClose: () => void;
}

function BuildRow({ build, groups, hook, open, onToggle, onClose }: BuildRowProps) {
  const writable = hook !== null && is_usable_build(build);
  const toggle = (kind: EditorKind, label: string) => (
    <button type="button" class="btn btn-sm" aria-expanded={open === kind} onClick={() => onToggle(kind)}>
      {label}
    </button>
  );
  return (
    <li class="tf-build">
      <div class="tf-build-line">
        <strong>{display_cut(build.version ?? "–")}</strong>
        <span>
          {page_text("col.build")} {display_cut(build.build ?? "–")}
        </span>
        <span class="muted">{format_date(build.uploaded ?? null, page_clock.now())}</span>
        <StateChip label={page_text("tf.processing")} state={build.processing} />
        <StateChip label={page_text("tf.internalTesting")} state={build.internal} />
        <StateChip label={page_text("tf.externalTesting")} state={build.external} />
        {writable && (
          <span class="tf-build-actions">
            {toggle("what", page_text("tf.what"))}
            {toggle("groups", page_text("tf.groupsBtn"))}
          </span>
        )}
      </div>
      {writable && open === "what" && <WhatToTestEditor build={build} hook={hook} onDone={onClose} />}
      {writable && open === "groups" && <InternalGroupsEditor build={build} hook={hook} onDone={onClose} groups={groups} />}
    </li>
  );
}

export function RecentBuilds({ builds, groups, hook }: { builds: readonly BetaBuild[]; groups: readonly BetaGroup[]; hook: WriteHook | null }) {
  // One editor at a time over all builds: a second write form would hide which build it names.
  const [open, set_open] = useState<OpenEditor | null>(null);
  const toggle = (build: string, kind: EditorKind) =>
    set_open((previous) => (previous?.build === build && previous.kind === kind ? null : { build, kind }));
  return (
    <Section title={page_text("tf.buildsTitle")} sub={page_text("tf.buildsSub")} icon="layers">
      {builds.length === 0 ? (
        <EmptyLine icon="layers" text={page_text("tf.noBuilds")} />
      ) : (
        <LongList
          class="tf-builds"
          items={builds}
          item={(build) => {
            const id = build_key(build);
            return (
              <BuildRow
                key={id}
                build={build}
                groups={groups}
                hook={hook}
                open={open?.build === id ? open.kind : null}
                onToggle={(kind) => toggle(id, kind)}
                onClose={() => set_open(null)}
              />
            );
          }}
        />
      )}
    </Section>
  );
}
