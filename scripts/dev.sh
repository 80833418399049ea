#!/usr/bin/env bash
# `make dev`: the front end's development server, then the development build of the program
# (BUILD/ferroquill-desktop) on the demo workspace, loading its pages from that server. The server
# ends with the program, however the program ends.
#
#   scripts/dev.sh BUILD [program arguments...]
set -euo pipefail

build="${1:?usage: $0 BUILD [program arguments...]}"
shift
root="$(cd "$(dirname "$0")/.." && pwd)"
# The address of frontend/tooling/dev_server.ts, which the program's configuration names too.
host=127.0.0.1
port=1420

# In a session of its own, so that npm, its shell and Vite end together.
setsid npm --prefix "$root/frontend" run dev &
server=$!
trap 'kill -- "-$server" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM

# Vite listens once it is ready to serve.
listening() { (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null; }
for _ in $(seq 1 150); do
  listening && break
  kill -0 "$server" 2>/dev/null || { echo "the development server did not start" >&2; exit 1; }
  sleep 0.2
done
listening || { echo "nothing listens on $host:$port" >&2; exit 1; }

eval "$("$root/scripts/demo-workspace.sh")"
"$build/ferroquill-desktop" "$@"
