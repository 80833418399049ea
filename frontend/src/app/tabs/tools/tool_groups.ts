// The command-line methods that have no tab of their own, in fixed groups, and the steps that stay
// the owner's to run in a terminal.

export interface ArgSchema {
  readonly type?: string;
  readonly description?: string;
  readonly enum?: readonly (string | number)[];
  readonly default?: unknown;
  readonly pattern?: string;
  readonly minimum?: number;
  readonly maximum?: number;
}

export interface ToolMethod {
  readonly method: string;
  readonly title?: string;
  readonly description?: string;
  readonly kind?: string;
  readonly network?: boolean;
  readonly args?: { readonly properties?: Readonly<Record<string, ArgSchema>>; readonly required?: readonly string[] } | null;
}

export interface ToolGroup {
  id: string;
  methods: readonly string[];
}

export const TOOL_GROUPS: readonly ToolGroup[] = [
  {
    id: "build",
    methods: [
      "play.build", "play.upload", "play.share", "play.next_version_code", "play.app_id", "apple.build", "apple.upload",
      "apple.next_build", "apple.signing_status", "apple.signing_ensure", "apple.bundle", "apple.testflight_info",
      "apple.testflight_wait",
    ],
  },
  { id: "adhoc", methods: ["apple.adhoc_devices", "apple.adhoc_register", "apple.adhoc_options", "apple.adhoc_export"] },
  {
    id: "store",
    methods: [
      "apple.iap_review", "apple.iap_review_plan", "apple.creative_assets", "apple.creative_assets_verify", "apple.cpp_list",
      "apple.cpp_create", "apple.cpp_upload", "apple.events_list", "apple.events_create", "apple.events_upload",
      "apple.preorder_status", "catalog.pull", "onboard", "revenuecat.diff", "prices.ppp",
    ],
  },
  {
    id: "text",
    methods: [
      "whats.new", "whats.new_languages", "whats.new_check", "whats.new_apply", "listing.translate", "listing.check",
      "check.aso", "aso.rank", "aso.competitors", "aso.suggest",
    ],
  },
  { id: "capture", methods: ["shots.capture", "shots.record", "shots.check", "shots.fonts", "shots.jpeg"] },
  { id: "quality", methods: ["health.report", "triage", "originality", "privacy.manifest", "ads.scan", "web.init", "web.check"] },
  { id: "ads", methods: ["ads.apple_status", "ads.apple_campaigns", "ads.apple_report"] },
  { id: "flows", methods: ["flow.list", "flow.run", "agent.install"] },
];

export interface OwnerStep {
  id: string;
  command: string;
}

export const OWNER_STEPS: readonly OwnerStep[] = [
  { id: "offer_codes", command: "ferroquill apple offer-codes" },
  { id: "win_back", command: "ferroquill apple win-back" },
  { id: "promoted", command: "ferroquill apple promoted --enable" },
  { id: "preorder", command: "ferroquill apple preorder enable --release-date YYYY-MM-DD" },
  { id: "cpp_submit", command: "ferroquill apple cpp submit --name <page>" },
  { id: "events_submit", command: "ferroquill apple events submit --name <event>" },
  { id: "tf_expire", command: "ferroquill apple testflight expire --keep 5" },
  { id: "ads_change", command: "ferroquill ads apple bid --campaign <id> --keyword <id> --bid 1.20" },
  { id: "rc_sync", command: "ferroquill revenuecat sync" },
  { id: "shots_login", command: "ferroquill shots login" },
];

/** A group's methods that the tool announces, in the group's order. */
export function group_methods(group: ToolGroup, announced: readonly ToolMethod[]): ToolMethod[] {
  const by_name = new Map(announced.map((entry) => [entry.method, entry]));
  return group.methods.flatMap((name) => {
    const found = by_name.get(name);
    return found ? [found] : [];
  });
}

export function every_grouped_method(announced: readonly ToolMethod[]): ToolMethod[] {
  return TOOL_GROUPS.flatMap((group) => group_methods(group, announced));
}

/** The grouped methods whose name, title or description holds the text, in any case. */
export function search_methods(announced: readonly ToolMethod[], text: string): ToolMethod[] {
  const needle = text.trim().toLowerCase();
  return every_grouped_method(announced).filter((entry) =>
    [entry.method, entry.title ?? "", entry.description ?? ""].some((field) => field.toLowerCase().includes(needle)),
  );
}

/** Reads run at once; the tool's own "system" methods change nothing either. Anything else writes. */
export function runs_as_read(entry: ToolMethod): boolean {
  return entry.kind === "read" || entry.kind === "system";
}
