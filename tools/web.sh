#!/bin/sh
# Builds the web page: the core and its module with emscripten, and the
# page's files, gathered in build/web/. Then serves build/web/ on
# http://127.0.0.1:8080 (DALVINO_WEB_PORT for another port), unless the
# first argument is "build".
set -eu
cd "$(dirname "$0")/.."
preset=${DALVINO_WASM_PRESET:-wasm}
cmake --preset "$preset"
cmake --build --preset "$preset" --target dalvino_page
rm -rf build/web
cp -R "build/$preset/web/page/site" build/web
echo "The page is in build/web/."
if [ "${1:-}" = build ]; then
  exit 0
fi
port=${DALVINO_WEB_PORT:-8080}
echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C ends)."
exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
