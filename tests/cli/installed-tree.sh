#!/usr/bin/env bash
# installed-tree.sh CMAKE BUILD: installs BUILD into a temporary prefix and checks the installed
# application: the programs run from another folder on the installed content, the desktop file
# and the AppStream metainfo validate.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/burrowburst bin/match3 share/burrowburst/blocks.json share/burrowburst/fonts/DejaVuSans.ttf \
            share/burrowburst/fonts/DejaVuSans-Bold.ttf share/icons/hicolor/scalable/apps/burrowburst.svg \
            share/icons/hicolor/256x256/apps/burrowburst.png; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

cd "$elsewhere"
mkdir content && echo '{ broken' > content/blocks.json   # a stray content folder is not read
out=$("$prefix/bin/match3" validate)
case "$out" in
  "$prefix/bin/../share/burrowburst: OK"*|"$prefix/share/burrowburst: OK"*) ;;
  *) echo "the installed match3 validated something else: $out" >&2; exit 1 ;;
esac
"$prefix/bin/burrowburst" --version | grep -q '^burrowburst (Burrowburst) '

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null
echo "installed tree OK"
