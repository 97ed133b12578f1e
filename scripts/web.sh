#!/usr/bin/env bash
# The game for a phone's browser: installs Emscripten and Debian's source packages, builds the
# libraries for the web once into a cache folder, builds the page into build/web/ and serves it.
#   scripts/web.sh [serve] [--host ADDR] [--port N]   build, then serve (default 127.0.0.1:8080;
#                                                      --host 0.0.0.0 lets a phone on the same
#                                                      network open it)
#   scripts/web.sh build                               build only
#   scripts/web.sh test                                build, then play it in headless Chromium
# WEB_JOBS sets the parallel jobs (default 6); STICKFLING_WEB_CACHE the cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."

command="serve"
host="127.0.0.1"
port="8080"
while [ $# -gt 0 ]; do
  case "$1" in
    build | serve | test) command="$1" ;;
    --host) host="$2"; shift ;;
    --port) port="$2"; shift ;;
    *) echo "web: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
export WEB_JOBS="${WEB_JOBS:-6}"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules; a
# Node.js from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

packages=(emscripten dpkg-dev tcl cmake ninja-build python3 fonts-dejavu-core fonts-comfortaa)
if [ "$command" = "test" ]; then
  packages+=(chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The libraries' sources come from the same suite as the installed system.
needs_sources=0
apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' || needs_sources=1
if [ $needs_sources -eq 1 ]; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "web: adding Debian's source packages for $suite"
  $SUDO tee /etc/apt/sources.list.d/stickfling-sources.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi
if [ ${#missing[@]} -gt 0 ] || [ $needs_sources -eq 1 ]; then
  echo "web: installing ${missing[*]:-nothing new}"
  $SUDO apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
fi

deps=$(bash scripts/web/build-deps.sh | tail -1)
export SF_WEB_DEPS="$deps"
echo "web: building the page with the libraries in $deps"
cmake --preset web >/dev/null
cmake --build --preset web -j"$WEB_JOBS"
ls -l build/web/stickfling.{html,js,wasm,data}

case "$command" in
  build) ;;
  test)
    bash scripts/web/browser-test.sh
    ;;
  serve)
    exec python3 web/serve.py --dir build/web --host "$host" --port "$port"
    ;;
esac
