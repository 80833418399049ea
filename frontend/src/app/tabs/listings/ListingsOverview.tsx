// The overview of an app folder's listing files: figures, the tool's problems, the pushes and
// renders, and per store file one page per language with each field against its limit.
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import { listings_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import type { AppRecord } from "../../../lib/app_record";
import { format_ago } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { ListingFigures } from "./ListingFigures";
import { ListingFileCard } from "./ListingFileCard";
import { ListingProblems } from "./ListingProblems";
import { has_listing_files, listing_figures, read_listings } from "./listings_view";
import { StoreActions } from "./StoreActions";

export function ListingsOverview({ app, project }: { app: AppRecord; project: string }) {
  const data = useDataValue();
  const read = useRead(project, "project.listings", { shape: read_listings });
  const hook = useWrite(project);
  const now = page_clock.now();
  const listings = read.data;
  const files = has_listing_files(listings);
  register_exports(`listings:${app.key}`, [listings_export(app.name, project, files, now)]);

  if (listings === null) {
    if (read.error !== null) return <Notice tone="bad" text={read.error} />;
    return read.unusable ? <UnusableNotice /> : <Skeleton lines={4} />;
  }
  const platforms = data.statusFor(app)?.app?.platforms;
  const locales = listings.locales ?? [];
  return (
    <div class="ls-overview">
      <ListingFigures figures={listing_figures(listings)} />
      <ListingProblems problems={listings.problems ?? []} />
      {files ? (
        <>
          <StoreActions hook={hook} android={Boolean(platforms?.android)} ios={Boolean(platforms?.ios)} languages={locales.map((locale) => locale.lang)} />
          {listings.files?.play && <ListingFileCard store="play" locales={locales} />}
          {listings.files?.apple && <ListingFileCard store="apple" locales={locales} />}
        </>
      ) : (
        <EmptyState
          kind="listings"
          title={page_text("lst.noFilesTitle")}
          text={
            <>
              <p>{page_text("lst.noFilesText")}</p>
              <p>
                <code>ferroquill init</code> {page_text("lst.noFilesHint")}
              </p>
            </>
          }
        />
      )}
      {read.at && <p class="card-foot muted">{page_text("lst.foot", { when: format_ago(read.at, now) })}</p>}
    </div>
  );
}

