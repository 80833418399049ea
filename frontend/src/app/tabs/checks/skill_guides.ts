// The guides a scan finding can point to: the tool's skills, published beside its documentation.

export const SKILLS_BASE = "https://ferroquill.dev/skills";

const SKILLS: ReadonlySet<string> = new Set([
  "account-deletion",
  "adhoc-distribution",
  "ads-levelplay-checks",
  "ads-mediation-checks",
  "app-icons",
  "apple-ads",
  "app-previews",
  "appstore-first-release",
  "app-store-promotion",
  "aso-basics",
  "build-and-sign",
  "console-autofill",
  "export-compliance",
  "game-services",
  "listing-localization",
  "migrate-from-fastlane",
  "play-first-release",
  "portfolio-originality",
  "ppp-pricing",
  "privacy-manifest",
  "privacy-policy",
  "release-flows",
  "release-management",
  "revenuecat-sync",
  "review-access",
  "review-rejections",
  "review-replies",
  "store-analytics",
  "store-api",
  "store-declarations",
  "store-health",
  "store-iap-setup",
  "store-pitfalls",
  "store-preflight",
  "store-screenshots",
  "store-subscriptions",
  "testflight",
  "web-presence",
  "whats-new",
]);

/** The skill a finding names, as a path or a bare name; the case of the wrapping is the writer's. */
export function skill_name(skill: string | null | undefined): string {
  let name = (skill ?? "").trim();
  if (name.toLowerCase().startsWith("skills/")) name = name.slice("skills/".length);
  if (name.toLowerCase().endsWith("/skill.md")) name = name.slice(0, -"/SKILL.md".length);
  return name;
}

/** The guide's address, or null when the skill is not one the documentation holds. */
export function skill_guide_url(skill: string | null | undefined): string | null {
  const name = skill_name(skill);
  return SKILLS.has(name) ? `${SKILLS_BASE}/${name}/SKILL.md` : null;
}
