#!/usr/bin/env bash
# Plays the web build in Debian's Chromium (headless) through puppeteer-core, which is installed
# from npm into web/test/node_modules and never downloads a browser. Exits 77 (skipped) when
# there is no web build or no Chromium.
#   scripts/web/browser-test.sh [play.mjs | bench.mjs]
set -euo pipefail
cd "$(dirname "$0")/../.."

script="${1:-play.mjs}"
if [ ! -f build/web/stickfling.html ]; then
  echo "web: skipped, no web build (scripts/web.sh build makes one)"
  exit 77
fi
if ! command -v chromium >/dev/null && [ -z "${CHROMIUM:-}" ]; then
  echo "web: skipped, no chromium (apt-get install chromium, or set CHROMIUM)"
  exit 77
fi
export PUPPETEER_SKIP_DOWNLOAD=1
# The installed packages are reused while the lock file is unchanged.
stamp=web/test/node_modules/.stickfling-lock
if [ ! -f "$stamp" ] || ! cmp -s web/test/package-lock.json "$stamp"; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
  cp web/test/package-lock.json "$stamp"
fi
exec node "web/test/$script"
