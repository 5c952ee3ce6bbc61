#!/usr/bin/env bash
# Image benchmarks beside their outside peers: decoding a 4000x3000 PNG and
# JPEG and saving a 2000x2000 PNG against ImageMagick's convert, and drawing
# 10,000 anti-aliased circles on a 1000x1000 image against Python with cairo.
# Each pair first checks that both sides made what they should, then prints
# the median wall time and the mean CPU time of RUNS runs (hyperfine), and
# the ratios.
#   bash bench/images.sh [-n RUNS]
# PLEXA=path/to/plexa-view times that binary instead of building build/.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3  # has python3-cairo; never a version manager's shim
convert=/usr/bin/convert
runs=5
[[ ${1:-} == -n ]] && runs=$2
for tool in "$convert" "$python" hyperfine pngcheck; do
  command -v "$tool" >/dev/null || { echo "images.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
if [[ -z ${PLEXA:-} ]]; then
  bash "$root/scripts/build.sh" --target plexa-view >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Photograph-like content (a seeded plasma) so that compression has work to do.
"$convert" -seed 7 -size 4000x3000 plasma:fractal -depth 8 big.png
"$convert" big.png -quality 90 big.jpg
"$convert" -seed 8 -size 2000x2000 plasma:fractal -alpha set -channel A -evaluate set 80% +channel -depth 8 mid.png
# The circles: centre, radius and colour from one seeded generator, written
# once and read by both sides.
"$python" - <<'PY'
import random
r = random.Random(3)
with open("circles.txt", "w") as f:
    for _ in range(10000):
        f.write("%d %d %d %d %d %d\n" % (r.randint(0, 999), r.randint(0, 999), r.randint(2, 40),
                                         r.randint(0, 255), r.randint(0, 255), r.randint(0, 255)))
PY
cat > circles.plx <<'PLX'
spec: copy [line-width 1]
foreach [x y radius r g b] load %circles.txt [
    append spec compose [fill-pen (to-tuple reduce [r g b]) circle (to-pair reduce [x y]) (radius)]
]
img: draw 1000x1000 spec
save %circles-plexa.png img
PLX
cat > circles.py <<'PY'
import cairo
surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1000, 1000)
ctx = cairo.Context(surface)
ctx.set_source_rgb(0, 0, 0)
ctx.paint()
ctx.set_line_width(1)
for line in open("circles.txt"):
    x, y, radius, r, g, b = map(int, line.split())
    ctx.set_source_rgb(r / 255, g / 255, b / 255)
    ctx.arc(x + 0.5, y + 0.5, radius, 0, 6.283185307179586)
    ctx.fill_preserve()
    ctx.stroke()
surface.write_to_png("circles-cairo.png")
PY

# Both sides must produce what is timed.
"$plexa" --do 'print (load %big.png)/size' | grep -q 4000x3000
"$plexa" --do 'print (load %big.jpg)/size' | grep -q 4000x3000
"$plexa" --do 'save %mid-plexa.png load %mid.png' >/dev/null && pngcheck -q mid-plexa.png
"$plexa" circles.plx >/dev/null && "$python" circles.py && pngcheck -q circles-plexa.png circles-cairo.png

# measure NAME COMMAND: "wall cpu" seconds of RUNS runs: the median wall time
# and the mean user + system time (on a busy machine the second is the
# steadier figure).
measure() {
  hyperfine -N --runs "$runs" --export-json "$1.json" "$2" >/dev/null 2>&1
  "$python" -c 'import json,sys; r = json.load(open(sys.argv[1]))["results"][0]; print("%.3f %.3f" % (r["median"], r["user"] + r["system"]))' "$1.json"
}
printf '%-30s %9s %9s %9s %9s %6s %6s  %s\n' benchmark "wall s" "peer" "cpu s" "peer" wall cpu peer
row() {  # row LABEL PEER-NAME PLEXA-COMMAND PEER-COMMAND
  local ours theirs
  read -r oursWall oursCpu <<<"$(measure ours "$3")"
  read -r theirWall theirCpu <<<"$(measure theirs "$4")"
  printf '%-30s %9s %9s %9s %9s %6s %6s  %s\n' "$1" "$oursWall" "$theirWall" "$oursCpu" "$theirCpu" \
    "$(awk -v a="$oursWall" -v b="$theirWall" 'BEGIN{printf "%.2f", a/b}')" \
    "$(awk -v a="$oursCpu" -v b="$theirCpu" 'BEGIN{printf "%.2f", a/b}')" "$2"
}
row "decode PNG 4000x3000" "convert" "$plexa --do \"load %big.png\"" "$convert big.png -depth 8 RGBA:/dev/null"
row "decode JPEG 4000x3000" "convert" "$plexa --do \"load %big.jpg\"" "$convert big.jpg -depth 8 RGBA:/dev/null"
row "load + save PNG 2000x2000" "convert" "$plexa --do \"save %mid-plexa.png load %mid.png\"" \
  "$convert mid.png png32:mid-convert.png"
row "10,000 AA circles 1000x1000" "python3-cairo" "$plexa circles.plx" "$python circles.py"
