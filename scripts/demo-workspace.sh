#!/usr/bin/env bash
# Sets up the demo workspace for `make run` and prints the environment that points the program
# (and the stand-in tool it starts) at it:
#
#   eval "$(scripts/demo-workspace.sh [--fresh] [--linked] [RUN_DIR])"
#
# RUN_DIR (default build/demo) receives a copy of examples/demo: the credentials folder with its
# demo profiles and fake keys (files 0600, folders 0700) and the app folders. The app-folder
# registry needs absolute paths, so projects.json is written here from registry.tsv.
# An existing RUN_DIR is kept as it is, with whatever the program changed in it; --fresh starts
# it over.
#
# The links between app folders and store accounts live only in the program's saved state. With
# --linked, a program that has none yet (its first start under this HOME and XDG_DATA_HOME) gets
# one with the demo folders already linked, as registry.tsv says; an existing saved state is
# never touched. `make run` asks for it.
# Needs only bash and coreutils.
set -euo pipefail

fresh=0
linked=0
run_dir=""
for arg in "$@"; do
  case "$arg" in
    --fresh) fresh=1 ;;
    --linked) linked=1 ;;
    -*) echo "usage: $0 [--fresh] [--linked] [RUN_DIR]" >&2; exit 2 ;;
    *) run_dir="$arg" ;;
  esac
done

root="$(cd "$(dirname "$0")/.." && pwd)"
source_dir="$root/examples/demo"
run_dir="${run_dir:-$root/build/demo}"
mkdir -p "$(dirname "$run_dir")"
run_dir="$(cd "$(dirname "$run_dir")" && pwd)/$(basename "$run_dir")"

if [ "$fresh" -eq 1 ]; then rm -rf "$run_dir"; fi

json_text() {
  local text="${1//\\/\\\\}"
  printf '"%s"' "${text//\"/\\\"}"
}
# The ids the program gives folders and profile accounts: the first 8 bytes of SHA-256, in hex.
sha256_id() {
  printf '%s' "$1" | sha256sum | cut -c1-16
}

if [ ! -e "$run_dir/projects.json" ]; then
  rm -rf "$run_dir"
  mkdir -p "$run_dir"
  cp -R "$source_dir/apps" "$run_dir/apps"
  cp -R "$source_dir/credentials" "$run_dir/credentials"
  # Key files are secrets in a real workspace; the demo keeps the same modes.
  find "$run_dir/credentials" -type d -exec chmod 700 {} +
  find "$run_dir/credentials" -type f -exec chmod 600 {} +

  added="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
  {
    printf '{\n  "projects": [\n'
    first=1
    while IFS=$'\t' read -r name rel _; do
      case "$name" in '#'* | '') continue ;; esac
      path="$run_dir/$rel"
      [ "$first" -eq 1 ] || printf ',\n'
      first=0
      printf '    {\n      "added": "%s",\n      "id": "%s",\n      "name": %s,\n      "path": %s\n    }' \
        "$added" "$(sha256_id "project:$path")" "$(json_text "$name")" "$(json_text "$path")"
    done < "$source_dir/registry.tsv"
    printf '\n  ],\n  "version": 1\n}\n'
  } > "$run_dir/projects.json.tmp"
  mv "$run_dir/projects.json.tmp" "$run_dir/projects.json"
fi

# Where the program keeps its saved state: XDG_DATA_HOME when it is absolute, else
# ~/.local/share, then the program's identifier.
data_home="${XDG_DATA_HOME:-}"
case "$data_home" in /*) ;; *) data_home="$HOME/.local/share" ;; esac
state_dir="$data_home/dev.ferroquill.desktop"
if [ "$linked" -eq 1 ] && [ ! -e "$state_dir/state.json" ]; then
  # An account's id is the same on every machine: the first 8 bytes of SHA-256 over its kind and
  # profile name, so the program makes the linked accounts from the demo profiles at start.
  account_or_null() {
    if [ "$2" = "-" ]; then printf 'null'; else printf '"%s"' "$(sha256_id "$1:$2")"; fi
  }
  added="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
  (
    umask 077
    mkdir -p "$state_dir"
    {
      printf '{\n  "projects": [\n'
      first=1
      while IFS=$'\t' read -r name rel play apple; do
        case "$name" in '#'* | '') continue ;; esac
        path="$run_dir/$rel"
        [ "$first" -eq 1 ] || printf ',\n'
        first=0
        printf '    {\n      "id": "%s",\n      "path": %s,\n      "name": %s,\n' \
          "$(sha256_id "project:$path")" "$(json_text "$path")" "$(json_text "$name")"
        printf '      "playAccount": %s,\n      "appleAccount": %s,\n      "added": "%s"\n    }' \
          "$(account_or_null play "${play:--}")" "$(account_or_null apple "${apple:--}")" "$added"
      done < "$source_dir/registry.tsv"
      printf '\n  ],\n  "version": 2\n}\n'
    } > "$state_dir/state.json.tmp"
    mv "$state_dir/state.json.tmp" "$state_dir/state.json"
  )
fi

printf 'export FERROQUILL_CREDENTIALS_DIR=%q\n' "$run_dir/credentials"
printf 'export FERROQUILL_REGISTRY=%q\n' "$run_dir/projects.json"
