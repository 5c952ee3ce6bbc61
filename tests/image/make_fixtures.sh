#!/usr/bin/env bash
# Makes the image fixtures with ImageMagick: one small picture with every
# level of alpha, written in each format and variant the loader must read,
# and beside each file its reference pixels (FILE.rgba: the first frame as
# 8-bit RGBA, as ImageMagick decodes it).
#   make_fixtures.sh CONVERT OUT_DIR
set -euo pipefail
convert=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cd "$out"

# 13x9: colours from a red-blue gradient, alpha from a vertical ramp, with a
# fully transparent and a fully opaque column.
"$convert" -size 13x9 gradient:red-blue -rotate 0 \
  \( -size 9x13 gradient:white-black -rotate 90 \) -alpha off -compose copy_opacity -composite \
  -fill 'rgba(0,255,0,0)' -draw 'line 0,0 0,8' -fill 'rgb(255,255,0)' -draw 'line 12,0 12,8' \
  png32:base.png
"$convert" base.png -alpha off -fill white -draw 'point 3,3' png24:flat.png

make() {  # make NAME CONVERT-ARGS... (the arguments end with the output file)
  local name=$1
  shift
  "$convert" "$@"
  "$convert" "${name}[0]" -depth 8 "RGBA:${name}.rgba"
}
make png8.png base.png png8:png8.png
make png24.png flat.png png24:png24.png
make png32.png base.png png32:png32.png
make gray.png flat.png -colorspace gray -define png:color-type=0 png:gray.png
make gray-alpha.png base.png -colorspace gray -define png:color-type=4 png:gray-alpha.png
make png16.png base.png -depth 16 png64:png16.png
make interlaced.png base.png -interlace PNG png32:interlaced.png
make baseline.jpg flat.png -quality 92 -interlace none jpg:baseline.jpg
make progressive.jpg flat.png -quality 92 -interlace JPEG jpg:progressive.jpg
make transparent.gif base.png -channel A -threshold 50% +channel gif:transparent.gif
make animated.gif -delay 10 flat.png \( base.png -negate \) gif:animated.gif
make bmp24.bmp flat.png -type TrueColor bmp3:bmp24.bmp
make bmp32.bmp base.png -define bmp:format=bmp4 bmp:bmp32.bmp
# ImageMagick writes TGA rows top first but, unless told, marks the file as
# bottom-up; the orientation is set so that the file says what it holds.
make plain.tga base.png -orient TopLeft -compress None tga:plain.tga
make rle.tga base.png -orient TopLeft -compress RLE tga:rle.tga
# A PSD's composite image of partly transparent pixels is matted on white,
# which decoders undo differently; the PSD fixture is opaque.
make layered.psd flat.png psd:layered.psd
