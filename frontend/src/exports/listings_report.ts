// The app folder's listing files, both stores in one Markdown file.

export interface ListingFile {
  readonly path: string;
  readonly text: string;
}

export interface ListingText {
  readonly play?: ListingFile | null;
  readonly apple?: ListingFile | null;
}

// The folder's own path says nothing to the reader of the file and may name the user's home.
const short_path = (path: string) => path.split(/[\\/]/).slice(-2).join("/");

function file_lines(store: string, file: ListingFile | null | undefined): string[] {
  if (!file) return [];
  return [`<!-- ${store}: ${short_path(file.path)} -->`, file.text.trim(), ""];
}

export function listings_report(name: string, data: ListingText): string {
  return [`# ${name}: store listings`, "", ...file_lines("Google Play", data.play), ...file_lines("App Store", data.apple)].join("\n");
}
