#!/bin/sh
# Builds the Debian package from a Release build of its own (build/package,
# kept between runs so that only what changed is rebuilt) and checks what a
# desktop system takes from it: the program, its menu entry and icons, the
# software-centre entry, the manual page, and the dependencies that let apt
# install it.
set -eu
cd "$(dirname "$0")/../.."

fail() {
  echo "package check: $*" >&2
  exit 1
}

cmake --preset package
cmake --build --preset package
rm -f build/package/dalvino_*.deb
cpack --preset package

set -- build/package/dalvino_*_amd64.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single dalvino_<version>_amd64.deb"
deb=$1
echo "package check: $deb"

id=org.example.dalvino
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for path in \
  ./usr/bin/dalvino \
  ./usr/libexec/dalvino/dalvino-window \
  ./usr/libexec/dalvino/dalvino-table.so \
  ./usr/share/applications/$id.desktop \
  ./usr/share/icons/hicolor/scalable/apps/dalvino.svg \
  ./usr/share/icons/hicolor/64x64/apps/dalvino.png \
  ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/man/man1/dalvino.1.gz \
  ./usr/share/doc/dalvino/copyright \
  ./usr/share/doc/dalvino/changelog.gz
do
  printf '%s\n' "$contents" | grep -qxF "$path" || fail "$path is missing"
done

# The Qt libraries reach Depends only through dpkg-shlibdeps; the font the
# window is laid out for is named by hand.
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6core6 libc6 fonts-liberation; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" \
    || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = math ] || fail "the section is not math"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"

# The menu entry and the software-centre entry, as shipped.
desktop=$scratch/usr/share/applications/$id.desktop
metainfo=$scratch/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
# Strict: a missing content rating or screenshot is only a hint otherwise.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
for tag in name summary; do
  grep -q "<$tag xml:lang=\"el\">" "$metainfo" || fail "the metainfo has no Greek $tag"
done
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
# The tree as installed: the desktop file that the entry launches is there.
appstreamcli validate-tree --no-net --strict "$scratch" || fail "appstreamcli rejects the installed tree"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$scratch/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
  || fail "the desktop file's icon $icon is not in the package"

# The changelog and the software centre's list of releases are written by
# hand: a new version must begin the one and appear in the other.
version=$(dpkg-deb --field "$deb" Version)
gzip -dc "$scratch/usr/share/doc/dalvino/changelog.gz" | head -n 1 | grep -qF "dalvino ($version)" \
  || fail "the changelog's latest entry is not version $version"
grep -qF "<release version=\"$version\"" "$metainfo" \
  || fail "the metainfo lists no release $version"

# The manual page: compressed whole, and man formats it without a warning.
gzip -t "$scratch/usr/share/man/man1/dalvino.1.gz" || fail "dalvino.1.gz is damaged"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 \
  "$scratch/usr/share/man/man1/dalvino.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about dalvino.1: $warnings"

# The packaged program calculates from the command line with no display, and
# its manual page documents every option that its --help lists.
program=$scratch/usr/bin/dalvino
value=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$program" --marks english --eval '1000*D(13)/D(10)') \
  || fail "the packaged dalvino --eval failed"
[ "$value" = 881.569240939108 ] || fail "the packaged dalvino --eval printed '$value'"
# A command maps no Qt library at all: the loader names every library it
# opens, those a plugin would bring in later included.
loaded=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files \
  "$program" --eval 2+3 2>&1 >/dev/null) || fail "the packaged dalvino --eval 2+3 failed"
printf '%s\n' "$loaded" | grep -q 'file=libc\.so' || fail "LD_DEBUG shows no libc: $loaded"
if printf '%s\n' "$loaded" | grep -q 'file=libQt6'; then fail "dalvino --eval loads Qt: $loaded"; fi
if ldd "$program" | grep -q 'libQt6'; then fail "dalvino links Qt: $(ldd "$program")"; fi
# The window starts without Qt Charts and Svg, which only the table needs: its
# module beside the window program brings them when the table is opened, and
# finds there all it needs of the program.
window=$scratch/usr/libexec/dalvino/dalvino-window
if ldd "$window" | grep -q 'libQt6\(Charts\|Svg\)'; then fail "the window program links Qt Charts or Svg: $(ldd "$window")"; fi
ldd "$scratch/usr/libexec/dalvino/dalvino-table.so" | grep -q 'libQt6Charts' || fail "the table module does not link Qt Charts"
for symbol in $(nm -D --undefined-only "$scratch/usr/libexec/dalvino/dalvino-table.so" | awk '/_ZN?K?7dalvino/ { print $2 }'); do
  nm -D --defined-only "$window" | grep -q " $symbol\$" || fail "the window program does not give the table module $symbol"
done

# Without options the command hands over to the window program in libexec,
# found from its own place, as packaged and as installed into a prefix of
# one's own; with no display, the window says so and exits with status 1.
cmake --install build/package --prefix "$scratch/prefix" >/dev/null
for start in "$program" "$scratch/prefix/bin/dalvino"; do
  status=0
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$start" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$start without a display exited with $status"
  printf '%s\n' "$said" | grep -qF 'χρειάζεται οθόνη' || fail "$start without a display said: $said"
done

manual=$(gzip -dc "$scratch/usr/share/man/man1/dalvino.1.gz" | sed 's/\\-/-/g')
for option in $(env -u DISPLAY "$program" --help | grep -o -- '--[a-z0-9]*' | sort -u); do
  printf '%s\n' "$manual" | grep -qF -- "$option" || fail "dalvino.1 does not document $option"
done

echo "package check: passed"
