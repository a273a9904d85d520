#!/usr/bin/env python3
"""Soak run: the game under random input for many frames, from many starting
points (fresh, played-through and hostile saves; the game's stages and hostile
stage files; practice starts at several stages), with random seeds.

Every run must end with exit status 0 and print nothing on stderr that a
sanitizer would (build with -DVORLIN_SANITIZE=ON to catch memory and undefined
behaviour faults). Escape is never pressed, so each run lasts its frames.

    tests/soak/soak.py --bin build/asan/vorlin2 --frames 1000000

prints the frames run, the time taken and the game states and stages reached.
"""
import argparse
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Every game state; the report lists the ones the runs never reached.
STATES = [1, 2, 3, 5, 10, 20, 30, 100, 110, 190, 200, 300, 310, 320, 330, 340,
          400, 410, 420, 500, 510, 520, 600, 605, 610]

SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:", "SUMMARY:")


def files_in(*dirs):
    out = []
    for d in dirs:
        if os.path.isdir(d):
            out += [os.path.join(d, f) for f in sorted(os.listdir(d))
                    if os.path.isfile(os.path.join(d, f))]
    return out


def fresh_record():
    """The bytes of a fresh save (the game's defaults)."""
    rec = bytearray(3072)
    struct.pack_into("<i", rec, 0, 1)
    for i in range(4):
        struct.pack_into("<i", rec, 8 + 4 * i, 255)
    struct.pack_into("<dd", rec, 48, 32.0, 32.0)
    struct.pack_into("<ii", rec, 80, 64, 64)
    struct.pack_into("<dddd", rec, 88, 11.0, 22.0, 42.0, 14.0)
    struct.pack_into("<d", rec, 136, struct.unpack("<f", struct.pack("<f", 4.6))[0])
    for i in range(10):
        struct.pack_into("<i", rec, 300 + 4 * i, 10000 - 1000 * i)
        struct.pack_into("<i", rec, 344 + 4 * i, 1)
    return rec


def hostile_save(rng, corpus):
    kind = rng.randrange(7)
    if kind == 0 and corpus:
        try:
            return open(rng.choice(corpus), "rb").read()
        except OSError:  # a running fuzzer may have dropped it
            pass
    if kind == 1:
        return bytes(rng.randrange(256) for _ in range(rng.choice([0, 1, 100, 3072, 4000])))
    if kind == 2:
        return bytes([rng.choice([0, 0xFF, 0x7F, 0x80])]) * rng.choice([0, 100, 3072])
    rec = fresh_record()
    # A few fields of a fresh save at extreme values.
    for _ in range(rng.randrange(1, 12)):
        off = rng.randrange(0, 3072, 4)
        struct.pack_into("<i", rec, off, rng.choice([-2**31, -1, 2**31 - 1, rng.randrange(-999, 999)]))
    if rng.random() < 0.3:
        off = rng.choice([32, 40, 48, 56, 64, 88, 96, 104, 112, 136, 152])
        struct.pack_into("<d", rec, off, rng.choice([float("nan"), float("inf"), -float("inf"), 1e300]))
    return bytes(rec)


def played_save(rng):
    """A save of a player who has played a while: missions (continues, open
    levels), counters, a level, full screen now and then."""
    rec = fresh_record()
    for m in range(10):
        struct.pack_into("<i", rec, 2044 + 4 * m, 1 if rng.random() < 0.5 else 0)
    for c in range(16):
        struct.pack_into("<i", rec, 1020 + 4 * c, rng.randrange(0, 80))
    struct.pack_into("<i", rec, 384, rng.randrange(4))          # level
    struct.pack_into("<i", rec, 1012, rng.randrange(4))         # title cursor
    struct.pack_into("<i", rec, 1016, 1 if rng.random() < 0.2 else 0)
    return bytes(rec)


def random_script(rng, frames):
    """Held keys changing every few frames: menus, flying, shooting, bombs,
    continues and giving up; never Escape."""
    lines = ["seed %d" % rng.randrange(2**31)]
    f = 0
    while f < frames:
        keys = []
        mode = rng.random()
        if mode < 0.25:
            keys = [rng.choice(["Z", "X", "C", "UP", "DOWN", "LEFT", "RIGHT"])]  # a menu press
            length = rng.randrange(1, 4)
        else:
            for k in ("UP", "DOWN", "LEFT", "RIGHT"):
                if rng.random() < 0.3:
                    keys.append(k)
            if rng.random() < 0.7:
                keys.append("Z")
            if rng.random() < 0.05:
                keys.append("X")
            if rng.random() < 0.05:
                keys.append("C")
            if rng.random() < 0.02:
                keys.append(rng.choice(["PAD_1", "PAD_2", "PAD_3", "PAD_LEFT", "PAD_UP"]))
            length = rng.randrange(2, 90)
        lines.append("%d %s" % (f, "+".join(keys) if keys else "-"))
        f += length
        lines.append("%d -" % f)
        f += rng.randrange(1, 6)
    return "\n".join(lines) + "\n"


def make_dir(rng, data, map_corpus, event_corpus, save_corpus, log):
    d = tempfile.mkdtemp(prefix="vorlin2-soak-")
    os.mkdir(os.path.join(d, "data"))
    for sub in ("img", "wav", "music"):
        os.symlink(os.path.join(data, sub), os.path.join(d, "data", sub))
    os.mkdir(os.path.join(d, "data", "map"))
    for f in os.listdir(os.path.join(data, "map")):
        os.symlink(os.path.join(data, "map", f), os.path.join(d, "data", "map", f))
    # Hostile stage files in place of some of the game's.
    if rng.random() < 0.3:
        for _ in range(rng.randrange(1, 4)):
            stage = rng.choice([0, 0, rng.randrange(28)])
            pick = rng.random()
            if map_corpus and pick < 0.5:
                name, src = "%d_map.dat" % stage, rng.choice(map_corpus)
            elif event_corpus:
                name, src = "%d_events.dat" % stage, rng.choice(event_corpus)
            else:
                continue
            dst = os.path.join(d, "data", "map", name)
            try:
                data_bytes = open(src, "rb").read()
            except OSError:  # a running fuzzer may have dropped it
                continue
            os.remove(dst)
            with open(dst, "wb") as f:
                f.write(data_bytes)
            log.append("stage file %s <- %s" % (name, os.path.relpath(src, ROOT)))
    pick = rng.random()
    save = None
    if pick < 0.35:
        save = hostile_save(rng, save_corpus)
        log.append("hostile save (%d bytes)" % len(save))
    elif pick < 0.75:
        save = played_save(rng)
        log.append("played save")
    if save is not None:
        with open(os.path.join(d, "savedata.sav"), "wb") as f:
            f.write(save)
    return d


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--bin", required=True, help="the vorlin2 binary (a sanitizer build)")
    ap.add_argument("--frames", type=int, default=20000, help="frames in total")
    ap.add_argument("--run-frames", type=int, default=12000, help="longest single run")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--corpus", default=os.path.join(ROOT, "fuzz/corpus"),
                    help="folder with the fuzz targets' corpora (map_fuzz/, events_fuzz/, savefile_fuzz/)")
    ap.add_argument("--verbose", action="store_true", help="a line for every run")
    ap.add_argument("--keep", action="store_true", help="keep the folders of failed runs")
    args = ap.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(2**31)
    rng = random.Random(seed)
    map_corpus = files_in(os.path.join(args.corpus, "map_fuzz")) + \
        [f for f in files_in(os.path.join(ROOT, "tests/fixtures")) if f.endswith("_map.dat")]
    event_corpus = files_in(os.path.join(args.corpus, "events_fuzz")) + \
        [f for f in files_in(os.path.join(ROOT, "tests/fixtures")) if f.endswith("_events.dat")]
    save_corpus = files_in(os.path.join(args.corpus, "savefile_fuzz"))
    print("corpus: %d map files, %d event files, %d saves" % (len(map_corpus), len(event_corpus), len(save_corpus)))
    binary = os.path.abspath(args.bin)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")

    total, runs, failures = 0, 0, 0
    states, stages = set(), set()
    start = time.time()
    while total < args.frames:
        runs += 1
        log = []
        d = make_dir(rng, args.data, map_corpus, event_corpus, save_corpus, log)
        cmd = [binary, "--headless", "--trace", "trace.csv", "--state-json", "state.json"]
        stage = None
        if rng.random() < 0.2:
            # The pilot, invincible, clears stages: the stage map, the fly-out,
            # and from the last column the all clear and the ending.
            frames = args.run_frames
            cmd += ["--autopilot", "--invincible", "--seed", str(rng.randrange(2**31))]
            if rng.random() < 0.6:
                stage = rng.randrange(21, 28) if rng.random() < 0.5 else rng.randrange(28)
        else:
            frames = rng.randrange(args.run_frames // 4, args.run_frames + 1)
            with open(os.path.join(d, "input.txt"), "w") as f:
                f.write(random_script(rng, frames))
            cmd += ["--input", "input.txt"]
            if rng.random() < 0.4:
                cmd += ["--invincible"]
            if rng.random() < 0.35:
                stage = rng.randrange(28)
        frames = max(1, min(frames, args.frames - total))
        cmd += ["--frames", str(frames)]
        if stage is not None:
            cmd += ["--stage", str(stage), "--level", str(rng.randrange(4))]
            stages.add(stage)
        t0 = time.time()
        p = subprocess.run(cmd, cwd=d, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if args.verbose:
            print("run %d: %d frames, %.1f s: %s; %s" % (runs, frames, time.time() - t0, " ".join(cmd[1:]),
                                                       "; ".join(log)), flush=True)
        err = p.stderr.decode("utf-8", "replace")
        bad = p.returncode != 0 or any(m in err for m in SANITIZER_MARKS)
        try:
            with open(os.path.join(d, "trace.csv")) as f:
                next(f)
                for line in f:
                    states.add(int(line.split(",", 2)[1]))
            with open(os.path.join(d, "state.json")) as f:
                text = f.read()
            at = text.find('"stage":')
            if at >= 0:
                stages.add(int(text[at + 8:].split(",", 1)[0]))
        except (OSError, ValueError, StopIteration):
            pass
        if bad:
            failures += 1
            print("FAILED run %d (exit %d): %s\n  %s\n  folder %s\n%s" % (
                runs, p.returncode, " ".join(cmd), "; ".join(log), d, err[-3000:]), file=sys.stderr)
        if not (bad and args.keep):
            shutil.rmtree(d, ignore_errors=True)
        total += frames

    took = time.time() - start
    print("soak seed %d: %d frames in %d runs, %.0f s (%.0f frames/s), %d failed" % (
        seed, total, runs, took, total / took if took else 0, failures))
    print("states reached: %s" % " ".join(str(s) for s in sorted(states)))
    missing = [s for s in STATES if s not in states]
    print("states not reached: %s" % (" ".join(str(s) for s in missing) or "none"))
    print("stages played: %s" % " ".join(str(s) for s in sorted(stages)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
