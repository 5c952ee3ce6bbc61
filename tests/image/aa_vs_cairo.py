#!/usr/bin/python3
"""Anti-aliased fills and strokes against cairo drawing the same shapes:
each pixel's coverage may differ by at most a small tolerance (cairo samples
differently; both are exact at interior and exterior pixels).
Usage: aa_vs_cairo.py PLEXA-VIEW SCRATCH-DIR"""
import os
import subprocess
import sys

import cairo

SIDE = 48
TOLERANCE = 0.1
# A round cap is the segment's quadrilateral plus a disc, each rasterised on
# its own and their coverages summed, so pixels on both edges count twice.
ROUND_CAP_TOLERANCE = 0.25

# (name, draw commands, cairo painter) — plexa points land on pixel centres,
# so cairo gets every point shifted by half a pixel.
def polygon(points):
    def paint(ctx):
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        for i, (x, y) in enumerate(points):
            (ctx.move_to if i == 0 else ctx.line_to)(x + 0.5, y + 0.5)
        ctx.close_path()
        ctx.fill()
    commands = "line-width 0 fill-pen 255.255.255 polygon " + " ".join("%dx%d" % p for p in points)
    return commands, paint


def stroke(points, width, cap):
    caps = {"butt": cairo.LINE_CAP_BUTT, "round": cairo.LINE_CAP_ROUND, "square": cairo.LINE_CAP_SQUARE}
    def paint(ctx):
        ctx.set_line_width(width)
        ctx.set_line_cap(caps[cap])
        ctx.move_to(points[0][0] + 0.5, points[0][1] + 0.5)
        ctx.line_to(points[1][0] + 0.5, points[1][1] + 0.5)
        ctx.stroke()
    commands = "pen 255.255.255 line-width %d line-cap %s line %dx%d %dx%d" % (width, cap, *points[0], *points[1])
    return commands, paint


CASES = {
    "triangle": polygon([(3, 2), (44, 9), (12, 41)]),
    "concave": polygon([(2, 2), (45, 2), (45, 45), (24, 12), (2, 45)]),
    "star": polygon([(24, 1), (38, 46), (1, 17), (47, 17), (10, 46)]),
    "sliver": polygon([(0, 10), (47, 13), (47, 14)]),
    "wide-line": stroke([(5, 7), (40, 30)], 7, "butt"),
    "round-cap": stroke([(8, 40), (36, 12)], 9, "round"),
    "square-cap": stroke([(10, 24), (36, 24)], 5, "square"),
}


def main():
    plexa, scratch = sys.argv[1], sys.argv[2]
    os.makedirs(scratch, exist_ok=True)
    script = "\n".join('save %%%s/%s.png draw %dx%d [%s]' % (scratch, name, SIDE, SIDE, commands)
                       for name, (commands, _) in CASES.items())
    subprocess.run([plexa, "--do", script], check=True, capture_output=True)
    failed = False
    for name, (_, paint) in CASES.items():
        reference = cairo.ImageSurface(cairo.FORMAT_A8, SIDE, SIDE)
        paint(cairo.Context(reference))
        reference.flush()
        ours = cairo.ImageSurface.create_from_png("%s/%s.png" % (scratch, name))
        ref_data, ref_stride = reference.get_data(), reference.get_stride()
        our_data, our_stride = ours.get_data(), ours.get_stride()
        worst, where = 0.0, None
        for y in range(SIDE):
            for x in range(SIDE):
                want = ref_data[y * ref_stride + x] / 255
                got = our_data[y * our_stride + x * 4 + 2] / 255  # red of native-endian ARGB
                if abs(want - got) > worst:
                    worst, where = abs(want - got), (x, y, got, want)
        tolerance = ROUND_CAP_TOLERANCE if name == "round-cap" else TOLERANCE
        status = "ok" if worst <= tolerance else "FAIL"
        failed |= worst > tolerance
        print("%-10s worst coverage difference %.3f %s %s" % (name, worst, status, where if worst > tolerance else ""))
    sys.exit(1 if failed else 0)


main()
