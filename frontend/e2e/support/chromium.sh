#!/bin/bash
# Debian's chromium for the page tests. Chromium keeps only the last --disable-features it is
# given, so the features the page tests turn off would bring back those playwright-core turns
# off: this joins every such list into one before starting it.
disabled=()
args=()
for arg in "$@"; do
  case $arg in
    --disable-features=*) disabled+=("${arg#--disable-features=}") ;;
    *) args+=("$arg") ;;
  esac
done
IFS=,
exec /usr/bin/chromium "${args[@]}" ${disabled:+"--disable-features=${disabled[*]}"}
