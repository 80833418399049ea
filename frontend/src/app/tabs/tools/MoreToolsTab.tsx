// Every command-line method without a tab of its own, grouped and searchable, each as a form.
import { useState } from "preact/hooks";
import { useWrite } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyLine } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { SegmentedControl } from "../../../ui/SegmentedControl";
import { Skeleton } from "../../../ui/Skeleton";
import { Toolbar } from "../../../ui/Toolbar";
import type { TabProps } from "../../tab_props";
import { MethodForm } from "./MethodForm";
import { OwnerSteps } from "./OwnerSteps";
import { every_grouped_method, group_methods, search_methods, TOOL_GROUPS, type ToolMethod } from "./tool_groups";
import { load_layout, save_layout, type ToolsLayout } from "./tools_layout";
import { useToolMethods } from "./use_tool_methods";

function page_storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

interface MethodListProps {
  methods: readonly ToolMethod[];
  layout: ToolsLayout;
  folder: string;
  writes: ReturnType<typeof useWrite>;
}

function MethodList({ methods, layout, folder, writes }: MethodListProps) {
  return (
    <div class={`tool-methods ${layout}`}>
      {methods.map((entry) => (
        <MethodForm key={entry.method} entry={entry} folder={folder} writes={writes} />
      ))}
    </div>
  );
}

function Groups({ announced, ...list }: Omit<MethodListProps, "methods"> & { announced: readonly ToolMethod[] }) {
  const [open, set_open] = useState<string | null>(TOOL_GROUPS[0]?.id ?? null);
  return (
    <div class="tool-groups">
      {TOOL_GROUPS.map((group) => {
        const methods = group_methods(group, announced);
        const opened = open === group.id;
        const name = page_text(`tools.g.${group.id}`);
        return (
          <div key={group.id} class="tool-group">
            <button type="button" class="tool-group-head" aria-expanded={opened} onClick={() => set_open(opened ? null : group.id)}>
              <Icon name={opened ? "chevronDown" : "chevronRight"} />
              <span class="tool-group-name">{name}</span>
              <span class="tool-group-count">{page_text("tools.count", { count: methods.length })}</span>
              <span class="tool-group-toggle">{page_text(opened ? "tools.hide" : "tools.show")}</span>
            </button>
            {opened && (
              <Card title={name}>
                <MethodList methods={methods} {...list} />
              </Card>
            )}
          </div>
        );
      })}
    </div>
  );
}

export function MoreToolsTab({ app }: TabProps) {
  const { methods, error } = useToolMethods();
  const [search, set_search] = useState("");
  const [layout, set_layout] = useState<ToolsLayout>(() => load_layout(page_storage()));
  const folder = app.project?.id ?? app.target;
  const writes = useWrite(app.project?.id ?? null);
  const announced = methods ?? [];
  const total = every_grouped_method(announced).length;
  const hits = search.trim() === "" ? null : search_methods(announced, search);

  const choose_layout = (next: ToolsLayout) => {
    set_layout(next);
    save_layout(page_storage(), next);
  };

  return (
    <div class="tools-tab">
      <p class="tools-lead">{page_text("tools.lead")}</p>
      <Toolbar label={page_text("tools.filter")}>
        <label class="tools-search">
          <Icon name="search" />
          <input
            type="search"
            value={search}
            placeholder={page_text("tools.search", { count: total })}
            aria-label={page_text("tools.searchAria")}
            onInput={(event) => set_search(event.currentTarget.value)}
            onKeyDown={(event) => {
              if (event.key === "Escape") set_search("");
            }}
          />
        </label>
        <SegmentedControl
          label={page_text("tools.density")}
          value={layout}
          onChange={choose_layout}
          options={[
            { value: "cards", label: page_text("pf.cards"), icon: "grid" },
            { value: "list", label: page_text("tools.list"), icon: "text" },
          ]}
        />
      </Toolbar>
      {error !== null && <Notice tone="bad" text={error} />}
      {methods === null ? (
        <Skeleton lines={4} />
      ) : hits === null ? (
        <Groups announced={announced} layout={layout} folder={folder} writes={writes} />
      ) : (
        <Card title={page_text("tools.results", { count: hits.length })}>
          {hits.length === 0 ? (
            <EmptyLine icon="search" text={page_text("tools.noHits")} />
          ) : (
            <MethodList methods={hits} layout={layout} folder={folder} writes={writes} />
          )}
        </Card>
      )}
      <OwnerSteps />
    </div>
  );
}
