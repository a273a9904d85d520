#!/usr/bin/env python3
"""Regenerates the stage files from their scripts.

    python3 tools/stages/make.py [N ...]          all stages, or the ones given
    python3 tools/stages/make.py --check [N ...]  the same, and each stage's report
    python3 tools/stages/make.py --out DIR [N...] write into DIR instead of data/map

Every tools/stages/stageN.py is a stage script (see README.md). The exit
status is 1 when a script fails or a stage has problems.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True   # the tests run this in the source tree
from stagekit import DATA_MAP  # noqa: E402


def scripts():
    """{stage number: script path} of every stage script."""
    found = {}
    for name in os.listdir(HERE):
        m = re.fullmatch(r'stage(\d+)\.py', name)
        if m:
            found[int(m.group(1))] = os.path.join(HERE, name)
    return dict(sorted(found.items()))


def main(argv):
    out = DATA_MAP
    check = False
    wanted = []
    args = iter(argv)
    for a in args:
        if a == '--check':
            check = True
        elif a == '--out':
            out = next(args, None)
            if out is None:
                sys.exit('make.py: --out needs a folder')
        elif a.isdigit():
            wanted.append(int(a))
        else:
            sys.exit(__doc__.strip())
    found = scripts()
    missing = [n for n in wanted if n not in found]
    if missing:
        sys.exit('make.py: no script for stage %s (tools/stages/stageN.py)' % ', '.join(map(str, missing)))
    status = 0
    for n in wanted or list(found):
        cmd = [sys.executable, found[n], out] + (['--check'] if check else [])
        r = subprocess.run(cmd, cwd=HERE, env=dict(os.environ, PYTHONDONTWRITEBYTECODE='1'))
        if r.returncode != 0:
            status = 1
        elif not check:
            print('stage %d: wrote %d_map.dat and %d_events.dat in %s' % (n, n, n, out))
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
