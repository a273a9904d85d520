#!/usr/bin/env python3
"""Records the replay of a stage: tests/replays/stageN.rec.

    python3 tools/stages/record.py N [--bin PATH] [--seed S] [--out FILE] [--force]

The invincible autopilot flies stage N (practice start) and the run is
recorded up to a little after the stage map appears (the ending, after the
last column), so that the replay never reaches the next stage and does not
depend on it. The recording is then played back once to make sure it holds.
--bin defaults to build/release/vorlin2. An existing recording is kept
unless --force is given: re-record only for an intended change of the game.
"""
import csv
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SEED = 7
FRAMES_MAX = 25000
STAGE_MAP, ENDING = 110, 600
FINAL_COLUMN = 21
AFTER = 30     # frames recorded after the stage map appears
# After a final stage the pilot skips the ending within a few frames and a new
# game would start: stop just after the ending begins, while the clear counts.
AFTER_ENDING = 2


def run(binary, args, cwd):
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    return subprocess.run([binary] + args, cwd=cwd, env=env, capture_output=True, text=True)


def main(argv):
    args = list(argv)
    binary = os.path.join(REPO, 'build', 'release', 'vorlin2')
    seed = SEED
    out = None
    force = '--force' in args
    if force:
        args.remove('--force')
    for opt in ('--bin', '--seed', '--out'):
        if opt in args:
            i = args.index(opt)
            if i + 1 >= len(args):
                sys.exit('record.py: %s needs a value' % opt)
            if opt == '--bin':
                binary = os.path.abspath(args[i + 1])
            elif opt == '--out':
                out = os.path.abspath(args[i + 1])
            else:
                seed = int(args[i + 1])
            del args[i:i + 2]
    if len(args) != 1 or not args[0].isdigit():
        sys.exit(__doc__.strip())
    n = int(args[0])
    out = out or os.path.join(REPO, 'tests', 'replays', 'stage%d.rec' % n)
    if os.path.exists(out) and not force:
        sys.exit('record.py: %s exists; re-record it only for an intended change (--force)' % out)
    if not os.path.exists(binary):
        sys.exit('record.py: no game at %s (build it, or give --bin)' % binary)
    work = tempfile.mkdtemp(prefix='vorlin2-record-')
    os.symlink(os.path.join(REPO, 'data'), os.path.join(work, 'data'))
    pilot = ['--headless', '--stage', str(n), '--autopilot', '--invincible', '--seed', str(seed)]

    r = run(binary, pilot + ['--frames', str(FRAMES_MAX), '--trace', 'trace.csv'], work)
    if r.returncode != 0:
        sys.exit('record.py: the pilot run failed: %s' % r.stderr.strip())
    goal = ENDING if n >= FINAL_COLUMN else STAGE_MAP
    played = False
    end = None
    with open(os.path.join(work, 'trace.csv'), newline='') as f:
        for row in csv.DictReader(f):
            state = int(row['func_state'])
            played |= state == 200
            if played and state == goal:
                end = int(row['frame']) + (AFTER_ENDING if goal == ENDING else AFTER)
                break
    if end is None:
        sys.exit('record.py: the pilot did not clear stage %d within %d frames' % (n, FRAMES_MAX))

    cmd = pilot + ['--frames', str(end), '--record', out]
    r = run(binary, cmd, work)
    if r.returncode != 0:
        sys.exit('record.py: recording failed: %s' % r.stderr.strip())
    r = run(binary, ['--headless', '--stage', str(n), '--invincible', '--input', out,
                     '--frames', str(end + 1000)], work)
    if r.returncode != 0:
        sys.exit('record.py: the recording does not play back: %s' % r.stderr.strip())
    shown = os.path.relpath(out, REPO) if out.startswith(REPO + os.sep) else out
    print('recorded %s: vorlin2 %s' % (shown, ' '.join(cmd[:-1] + ['stage%d.rec' % n])))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
