#!/usr/bin/env bash
# Files written by `save`: the example scene, and a picture with every
# level of alpha, saved as PNG and BMP; pngcheck must accept the PNGs and
# ImageMagick must read back the pixels that were saved.
#   check_written.sh PLEXA-VIEW CONVERT EXAMPLES-DIR SCRATCH-DIR
set -euo pipefail
plexa=$1 convert=$2 examples=$3 scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"

"$plexa" "$examples/image_demo.plx" >demo.out
grep -qx 'true true' demo.out || { echo "image_demo.plx: unexpected output"; cat demo.out; exit 1; }
pngcheck -q demo.png

# 256 pixels: colours from the index, transparency 0..254 (fully transparent
# pixels keep no colour, so they are left out), and the RGBA bytes expected.
"$plexa" --do '
    img: make image! 16x16
    want: make binary! 1024
    repeat i 256 [
        t: (i - 1) // 255
        poke img i to-tuple reduce [i - 1 (i * 7) // 256 (i * 13) // 256 t]
        foreach byte reduce [i - 1 (i * 7) // 256 (i * 13) // 256 255 - t] [append want to-char byte]
    ]
    save %alpha.png img
    save %alpha.bmp img
    write/binary %alpha.rgba want
' >/dev/null
pngcheck -q alpha.png
for f in alpha.png alpha.bmp; do
  "$convert" "$f" -depth 8 RGBA:"$f.rgba"
  cmp "$f.rgba" alpha.rgba || { echo "$f: ImageMagick reads other pixels than were saved"; exit 1; }
done
echo "written files ok"
