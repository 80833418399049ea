// The export items the screens register, one factory per item: its id, menu text, file name and
// when it cannot be saved. `now` dates the file name.
import { projectReads } from "../host/project_reads";
import type { PriceData } from "../lib/store_data/prices";
import { page_text } from "../texts/page_text";
import { analytics_csv, type AnalyticsData } from "./analytics_csv";
import { catalog_report, type CatalogReportData } from "./catalog_report";
import { data_safety_csv, declarations_report, type DeclarationsData } from "./declarations_report";
import type { ExportItem } from "./export_item";
import { export_file_name } from "./file_name";
import { health_report, type HealthData } from "./health_report";
import { listings_report, type ListingText } from "./listings_report";
import { portfolio_csv, type PortfolioExportRow } from "./portfolio_csv";
import { price_sheet_csv } from "./price_sheet_csv";
import { readiness_report, type ReadinessContext } from "./readiness_report";
import type { ValidateData } from "./readiness_findings";
import { reviews_csv, type ExportedReview } from "./reviews_csv";

type Fields = Omit<ExportItem, "disabled" | "build" | "personal" | "file"> & { personal?: boolean };

/** An item of one app whose content comes from one read; "Read it first" until the read has data. */
function app_item<D>(fields: Fields, app: string, what: string, data: D | null | undefined, build: (data: D) => string, now: number): ExportItem {
  return {
    personal: false,
    ...fields,
    file: export_file_name(app, what, now),
    disabled: data === null || data === undefined ? page_text("export.readFirst") : false,
    build: () => (data === null || data === undefined ? "" : build(data)),
  };
}

/** The rows the portfolio shows; `apps` counts the portfolio's apps, hidden by its search or filter or not. */
export function portfolio_export(rows: readonly PortfolioExportRow[], apps: number, now: number): ExportItem {
  return {
    id: "portfolio-csv",
    label: page_text("export.portfolio"),
    icon: "grid",
    kind: "csv",
    file: export_file_name("ferroquill", "portfolio", now),
    personal: false,
    disabled: rows.length === 0 ? page_text(apps === 0 ? "export.noApps" : "export.allHidden") : false,
    build: () => portfolio_csv(rows),
  };
}

export function declarations_export(app: string, data: DeclarationsData | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "decl-md", label: page_text("export.declarations"), icon: "shield", kind: "md" };
  return app_item(fields, app, "store declarations", data, (read) => declarations_report(app, read), now);
}

export function data_safety_export(app: string, data: DeclarationsData | null | undefined, now: number): ExportItem {
  return {
    id: "ds-csv",
    label: page_text("export.dataSafety"),
    icon: "clipboard",
    kind: "csv",
    file: export_file_name(app, "data safety", now),
    personal: false,
    disabled: data?.dataSafety ? false : page_text("export.noDataSafety"),
    build: () => (data ? data_safety_csv(data) : ""),
  };
}

export function catalog_export(app: string, data: CatalogReportData | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "catalog-md", label: page_text("export.catalog"), icon: "package", kind: "md" };
  return app_item(fields, app, "catalog parity", data, (read) => catalog_report(app, read), now);
}

/** `read` is the "validate" answer with the time it was read. */
export function readiness_export(
  app: string,
  read: { data: ValidateData; at?: string | null } | null | undefined,
  context: ReadinessContext,
  now: number,
): ExportItem {
  const fields: Fields = { id: "validate-md", label: page_text("export.validate"), icon: "check", kind: "md" };
  return app_item(fields, app, "store readiness", read, ({ data, at }) => readiness_report(app, data, at, context, now), now);
}

export function health_export(app: string, data: HealthData | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "health-md", label: page_text("export.health"), icon: "activity", kind: "md" };
  return app_item(fields, app, "health", data, (read) => health_report(app, read), now);
}

export function analytics_export(app: string, data: AnalyticsData | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "analytics-csv", label: page_text("export.analytics"), icon: "chart", kind: "csv" };
  return app_item(fields, app, "analytics", data, analytics_csv, now);
}

export function prices_export(app: string, data: PriceData | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "prices-csv", label: page_text("export.prices"), icon: "coins", kind: "csv" };
  return app_item(fields, app, "prices", data, price_sheet_csv, now);
}

/** The reviews the tab's filter shows, or all of them when the filter leaves none. */
export function reviews_export(app: string, reviews: readonly ExportedReview[] | null | undefined, now: number): ExportItem {
  const fields: Fields = { id: "reviews-csv", label: page_text("export.reviews"), icon: "star", kind: "csv", personal: true };
  return app_item(fields, app, "reviews", reviews, reviews_csv, now);
}

/** The listing files are read when the file is made, so the export holds what is in the folder then. */
export function listings_export(app: string, projectId: string, has_files: boolean, now: number): ExportItem {
  return {
    id: "listings-md",
    label: page_text("export.listings"),
    icon: "text",
    kind: "md",
    file: export_file_name(app, "listings", now),
    personal: false,
    disabled: has_files ? false : page_text("export.noListings"),
    build: async () => {
      const result = await projectReads.listingText<ListingText>(projectId);
      if (result?.data === undefined || result.data === null) throw new Error(result?.output?.trim() || page_text("export.failed"));
      return listings_report(app, result.data);
    },
  };
}
