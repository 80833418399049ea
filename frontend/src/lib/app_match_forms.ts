// The forms in which two apps of different stores count as the same app although their ids or
// names are not written alike.

const PLATFORM_SUFFIX = /[._-](?:ios|iphone|android|droid|app)$/;

/** "com.Studio.Game-iOS" and "com.studio.game.android" both give "comstudiogame". */
export function close_id(id: string): string {
  return id
    .toLowerCase()
    .replace(PLATFORM_SUFFIX, "")
    .replace(/[^a-z0-9]/g, "");
}

/** "Star Run!" and "star run" both give "starrun"; accents fall away ("Café" gives "cafe"). */
export function plain_name(name: string): string {
  return name
    .toLowerCase()
    .normalize("NFKD")
    .replace(/[^a-z0-9]/g, "");
}
