#!/usr/bin/env bash
# Installs what the build and the tests need. Idempotent: a second run installs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev libbrotli-dev
  libsecret-1-dev libzip-dev libsodium-dev
  python3 openssl tar xz-utils
  libgtk-3-dev libwebkit2gtk-4.1-dev libnotify-dev libayatana-appindicator3-dev
  libegl-dev libgles-dev
  chromium xvfb xauth webkit2gtk-driver trayer dunst xdotool dbus
  git
)

# One query for every package, matched in the shell: a process per package made each `make run`
# seconds slower on a busy machine.
declare -A installed=()
while read -r package status; do
  [ "$status" = "install ok installed" ] && installed["${package%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [ -n "${installed[$package]:-}" ] || missing+=("$package")
done

if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

# Node.js and npm come with the machine: Debian 12's own Node.js is older than the front-end build needs.
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)' 2>/dev/null; then
  echo "the front end needs Node.js 20.19 or newer with npm; found: $(node --version 2>/dev/null || echo none)" >&2
  exit 1
fi

# Node modules exactly as the committed lock file says; again only when the lock file changed.
frontend="$(cd "$(dirname "$0")/../frontend" && pwd)"
if [ ! -f "$frontend/node_modules/.package-lock.json" ] ||
  [ "$frontend/package-lock.json" -nt "$frontend/node_modules/.package-lock.json" ]; then
  echo "installing node modules in frontend/"
  (cd "$frontend" && npm ci --no-audit --no-fund)
fi
