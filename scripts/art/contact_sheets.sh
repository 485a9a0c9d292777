#!/usr/bin/env bash
# Builds the contact-sheet renderer and draws the pictures the way the game does (SDL_image),
# into build-art/sheets/ (colour and grey levels, 60 px and large) and docs/blocks.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
cmake -S . -B build-art -DBB_BUILD_ART_TOOLS=ON -DBB_BUILD_TESTS=OFF -DBB_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-art --target art_sheet -j 8 >/dev/null
SHEET=$ROOT/build-art/scripts/art/art_sheet
OUT=$ROOT/build-art/sheets
mkdir -p "$OUT"
cd content/art

COLOURS="red blue green yellow purple pink grey brown black"
BLOCKS=()
for g in $COLOURS; do
  BLOCKS+=("blocks/$g.svg")
  for k in hbomb vbomb cross rect firecracker; do BLOCKS+=("blocks/${g}_$k.svg"); done
done
BLOCKS+=(blocks/color_candy.svg blocks/spike_bomb.svg blocks/acorn.svg blocks/stone.svg blocks/boulder.svg
  blocks/red.svg+blocks/bubble.svg blocks/chocolate_3.svg blocks/chocolate_2.svg blocks/chocolate_1.svg
  blocks/chocolate_logo.svg blocks/soil.svg blocks/soil.svg+blocks/blue.svg)
ANIMALS=()
for g in $COLOURS; do ANIMALS+=("blocks/$g.svg"); done

"$SHEET" "$ROOT/docs/blocks.png" --size 72 --columns 12 --under board/tile_light.svg --background dfc394 "${BLOCKS[@]}"
"$SHEET" "$OUT/blocks_60.png" --size 60 --columns 12 --under board/tile_light.svg "${BLOCKS[@]}"
"$SHEET" "$OUT/blocks_60_grey.png" --size 60 --columns 12 --grey --under board/tile_light.svg "${BLOCKS[@]}"
"$SHEET" "$OUT/blocks_large.png" --size 192 --columns 6 --background ecd6ac "${BLOCKS[@]}"
"$SHEET" "$OUT/animals_60_grey.png" --size 60 --columns 9 --grey --background ecd6ac "${ANIMALS[@]}"
"$SHEET" "$OUT/board.png" --size 128 --columns 8 board/*.svg goals/*.svg
"$SHEET" "$OUT/vfx.png" --size 96 --columns 10 --background 404858 vfx/*.svg
for folder in ui map; do
  if [ -d "$folder" ]; then
    "$SHEET" "$OUT/$folder.png" --size 96 --columns 10 --background 7a9a5a "$folder"/*.svg
    "$SHEET" "$OUT/${folder}_40.png" --size 40 --columns 16 --background 7a9a5a "$folder"/*.svg
  fi
done
if [ -d regions ]; then
  "$SHEET" "$OUT/regions.png" --size 480 --columns 3 regions/*.svg
fi
echo "sheets in $OUT, blocks sheet in docs/blocks.png"
