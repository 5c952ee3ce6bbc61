#!/usr/bin/python3
"""Feeds the interpreter hostile input for a given time and keeps what breaks it.

    /usr/bin/python3 scripts/hostile_input.py [--seconds N] [--binary PATH] [--seed S] [--out DIR]

Each round takes a script test (tests/scripts/**/*.plx), mutates its text
(flipped and deleted bytes, repeated spans, extreme numbers, NUL, deep
nesting, huge counts) and runs it twice through the binary, by default the
sanitizer build (build-asan/plexa-view, made by scripts/test.sh):

  * round trip: the text is loaded, molded and loaded again, and the two
    molds compared;
  * evaluation: the mutant runs as a script, with P2_LOOP_LIMIT set, the
    collector's heap capped and a time-out.

A run counts as a finding when the process dies by a signal, a sanitizer or
the C++ runtime reports on standard error, or it passes the time-out; with
--round-trip-differences also when a round trip does not give the same text
twice (many mutants legitimately mold differently, so that is opt-in). Each finding is saved under --out with
the output that shows it. Every run happens in a fresh scratch folder, but a
mutant may still touch absolute paths the tests name (/dev/full, /proc): run
this as a user that owns nothing of value.
"""
import argparse
import os
import random
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
EXTREMES = [b"9223372036854775807", b"-9223372036854775808", b"4294967296", b"1e400", b"-1e300",
            b"$1e400", b"^@", b"#\"^@\"", b"0", b"-1", b"1x-9223372036854775808",
            b"31-Dec-999999999999/23:59:59", b"9223372036854775807:00", b"[", b"]", b"(", b")",
            b"{", b"}", b"\"", b"/", b":", b"'", b"#{FF}", b"64#{////}", b"%\"a^@b\"",
            b"insert/dup copy [] 1 9223372036854775807", b"make block! 9223372036854775807",
            b"f: does [f] f", b"parse \"\" [9223372036854775807 none]", b"decompress #{78}"]
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "terminate called",
           "Assertion", "GC_abort", "Segmentation fault")
ROUND_TRIP = """src: read %mutant.txt
if block? b1: attempt [load src] [
    m1: mold b1
    if block? b2: attempt [load m1] [
        m2: mold b2
        if m1 <> m2 [print "ROUND-TRIP-DIFFERS" print m1 print m2]
    ]
]
"""


def mutate(text: bytes, rng: random.Random) -> bytes:
    data = bytearray(text)
    for _ in range(rng.randint(1, 8)):
        kind = rng.randrange(6)
        at = rng.randrange(len(data) + 1)
        if kind == 0 and data:
            data[min(at, len(data) - 1)] = rng.randrange(256)
        elif kind == 1:
            del data[at:at + rng.randint(1, 40)]
        elif kind == 2 and data:
            start = rng.randrange(len(data))
            data[at:at] = data[start:start + rng.randint(1, 80)] * rng.randint(1, 20)
        elif kind == 3:
            data[at:at] = b" " + rng.choice(EXTREMES) + b" "
        elif kind == 4:
            depth = rng.choice([50, 500, 5000, 20000])
            data[at:at] = rng.choice([b"[", b"(", b"{"]) * depth
        else:
            token = rng.choice(EXTREMES)
            data = data.replace(b"1", token, rng.randint(1, 3)) if rng.random() < 0.5 else data
    return bytes(data)


def run(binary: Path, script: str, folder: Path, timeout: float, differences: bool) -> tuple[str, str]:
    env = {k: v for k, v in os.environ.items() if not k.startswith("P2_")}
    env.update(P2_SKIP_VIEW="1", P2_LOOP_LIMIT="100000", GC_MAXIMUM_HEAP_SIZE=str(1 << 30),
               HOME=str(folder), ASAN_OPTIONS="detect_stack_use_after_return=0:detect_leaks=0",
               UBSAN_OPTIONS="print_stacktrace=1")
    try:
        p = subprocess.run([str(binary), script], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired as e:
        return "time-out", (e.stderr or b"").decode(errors="replace")[-4000:]
    err = p.stderr.decode(errors="replace")
    out = p.stdout.decode(errors="replace")
    if p.returncode < 0:
        return f"signal {-p.returncode}", err[-4000:]
    for marker in REPORTS:
        if marker in err:
            return marker, err[-4000:]
    if differences and "ROUND-TRIP-DIFFERS" in out:
        return "round trip differs", out[-4000:]
    return "", ""


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=300)
    parser.add_argument("--binary", type=Path, default=ROOT / "build-asan" / "plexa-view")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--timeout", type=float, default=20, help="seconds per run")
    parser.add_argument("--round-trip-differences", action="store_true", help="report molds that differ")
    parser.add_argument("--out", type=Path, default=ROOT / "build-asan" / "hostile-findings")
    args = parser.parse_args()
    args.binary = args.binary.resolve()
    if not args.binary.exists():
        parser.error(f"{args.binary} is missing: build it first (bash scripts/test.sh, or scripts/build.sh "
                     "--dir build-asan --no-pgo -DCMAKE_BUILD_TYPE=Debug -DPLEXA_SANITIZE=ON)")
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    sources = sorted((ROOT / "tests" / "scripts").rglob("*.plx"))
    args.out.mkdir(parents=True, exist_ok=True)
    rounds = findings = 0
    end = time.monotonic() + args.seconds
    print(f"hostile_input: seed {seed}, {len(sources)} scripts, {args.seconds:.0f} s, findings in {args.out}")
    while time.monotonic() < end:
        source = rng.choice(sources)
        mutant = mutate(source.read_bytes(), rng)
        with tempfile.TemporaryDirectory(prefix="plexa-hostile-") as scratch:
            folder = Path(scratch)
            (folder / "mutant.txt").write_bytes(mutant)
            (folder / "mutant.plx").write_bytes(mutant)
            (folder / "round_trip.plx").write_text(ROUND_TRIP)
            for script in ("round_trip.plx", "mutant.plx"):
                what, evidence = run(args.binary, script, folder, args.timeout, args.round_trip_differences)
                if not what:
                    continue
                findings += 1
                name = f"{findings:03d}-{source.stem}-{script.split('.')[0]}"
                (args.out / f"{name}.plx").write_bytes(mutant)
                (args.out / f"{name}.txt").write_text(f"{what}\nfrom {source}\n\n{evidence}")
                print(f"finding {name}: {what}")
        rounds += 1
    print(f"hostile_input: {rounds} mutants, {findings} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    raise SystemExit(main())
