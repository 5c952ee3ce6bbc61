#!/usr/bin/python3
"""An independent model of the synthetic text metrics, checked against
plexa-view on random faces: size-text (tabs, wrapping), caret-to-offset
and offset-to-caret. Usage: metrics_model.py PLEXA-VIEW"""
import random
import subprocess
import sys

SMALL = [int(u) for u in """5 5 6 9 9 13 10 4 6 6 7 9 5 6 5 5 9 9 9 9 9 9 9 9 9 9 5 5 9 9 9 9 14 10 10 11 11
10 9 11 11 5 8 10 9 12 11 11 10 11 11 10 9 11 10 13 10 10 9 5 5 5 8 9 6 9 9 8 9 9 5 9 9 5 5 8 5 12 9 9 9 9
6 8 5 9 8 11 8 8 8 6 5 6 9""".split()]
LARGE = [int(u) for u in """9 10 13 15 15 23 19 8 10 10 11 16 9 10 9 9 15 15 15 15 15 15 15 15 15 15 10 10 16
16 16 17 25 19 19 19 19 18 17 21 19 9 15 19 17 22 19 21 18 21 19 18 17 19 18 25 18 18 17 10 9 10 16 15 10 15
17 15 17 15 10 17 17 9 9 15 9 23 17 17 17 17 11 15 10 17 15 21 15 15 14 11 9 11 16""".split()]
assert len(SMALL) == 95 and len(LARGE) == 95


def width(c, size, fixed):
    if fixed:
        return (7 * size + 6) // 12
    code = ord(c)
    printable = 32 <= code <= 126
    if size < 20:
        return (size * (SMALL[code - 32] if printable else 6) + 6) // 12
    return (size * (LARGE[code - 32] if printable else 14) + 12) // 24


def line_height(size):
    return (14 * size + 6) // 12 if size < 20 else (27 * size + 12) // 24


def size_text(text, size, fixed, tabs, wrap):
    h = line_height(size)
    x, widest, lines = 0, 0, 1
    for i, c in enumerate(text):
        w = width(c, size, fixed)
        if c == "\n":
            widest, x, lines = max(widest, x), 0, lines + 1
        elif c == "\t":
            x = tabs * (x // tabs + 1)
        elif x <= 0:
            x += max(w, 0)
        else:
            narrow = max(w - 2, 0)
            if wrap is not None and x + narrow > wrap:
                # Look back for a space, as the rule says (quadratic, but
                # this model only sees short texts).
                j = i - 1
                while j >= 0 and text[j] != " ":
                    j -= 1
                if j >= 0 and i - j >= 2:
                    widest = max(widest, x - sum(width(k, size, fixed) for k in text[j + 1:i]))
                else:
                    widest = max(widest, x)
                x, lines = narrow, lines + 1
            else:
                x += narrow
    return (max(x, widest), h * lines)


def caret_to_offset(text, size, fixed, n, origin):
    n = max(0, min(n, len(text)))
    before = text[:n]
    last = before.rfind("\n")
    x = sum(width(c, size, fixed) for c in before[last + 1:])
    return (x + origin[0], before.count("\n") * line_height(size) + origin[1])


def offset_to_caret(text, size, fixed, point, origin):
    line = max(point[1] - origin[1], 0) // line_height(size)
    c, feeds = 0, 0
    for i, ch in enumerate(text):
        if feeds >= line:
            break
        if ch == "\n":
            feeds, c = feeds + 1, i + 1
    total = 0
    while c < len(text) and text[c] != "\n":
        w = width(text[c], size, fixed)
        if point[0] - origin[0] < total + w // 2:
            break
        total, c = total + w, c + 1
    return c + 1


def plexa_string(text):
    return '"' + "".join({"\n": "^/", "\t": "^-", '"': '^"', "^": "^^"}.get(c, c) for c in text) + '"'


def main():
    rng = random.Random(11)
    alphabet = "abcdefghijkl mnopWXYZ0123456789 .,;:!?'\"@#\t\n" + "  "
    lines, expected = [], []
    for case in range(400):
        text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 40)))
        size = rng.choice([1, 5, 9, 12, 13, 19, 20, 24, 31, 48])
        fixed = rng.random() < 0.2
        tabs = rng.choice([40, 17, 8])
        width_x = rng.randint(4, 200)
        wrapping = rng.random() < 0.6
        origin = (rng.randint(0, 9), rng.randint(0, 9))
        margin = (rng.randint(0, 9), rng.randint(0, 9))
        wrap = max(16, width_x - origin[0] - margin[0]) if wrapping and width_x > 8 else None
        font = 'make object! [size: %d name: "%s"]' % (size, "Mono" if fixed else "Arial")
        para = "make object! [tabs: %d wrap?: %s origin: %dx%d margin: %dx%d]" % (
            tabs, "true" if wrapping else "false", origin[0], origin[1], margin[0], margin[1])
        lines.append("f: make object! [text: %s size: %dx50 font: %s para: %s]" % (
            plexa_string(text), width_x, font, para))
        n = rng.randint(-2, len(text) + 2)
        point = (rng.randint(-5, 300), rng.randint(-5, 200))
        lines.append("print [size-text f caret-to-offset f %d index? offset-to-caret f %dx%d]" % (n, point[0], point[1]))
        s = size_text(text, size, fixed, tabs, wrap)
        c = caret_to_offset(text, size, fixed, n - 1, origin)
        o = offset_to_caret(text, size, fixed, point, origin)
        expected.append("%dx%d %dx%d %d" % (s[0], s[1], c[0], c[1], o))
    run = subprocess.run([sys.argv[1], "--do", "\n".join(lines)], capture_output=True, text=True)
    got = run.stdout.splitlines()
    bad = [(lines[2 * i], e, g) for i, (e, g) in enumerate(zip(expected, got)) if e != g]
    if len(got) != len(expected) or bad:
        print("cases:", len(expected), "answers:", len(got), run.stderr[:500])
        for case in bad[:10]:
            print(*case, sep="\n  ")
        sys.exit(1)
    print("metrics agree on", len(expected), "faces")


main()
