// The bosses of the later columns drawn piece by piece: the rushing warships
// (10-12), the drifting gun core (13, 14), the chained hands (15, 16), the
// charging carrier (17), the reshaping column (18), the giant fortress
// (19-21), the wheel of four arms (22), the distant fly-by (23), the rocket
// fist (24), the long carrier (25) and the rotating giants (26-28).
#include <algorithm>
#include <cmath>

#include "boss_kit.h"

namespace {

}  // namespace

PieceFn BossPieceRoutineLate(int boss, int part) {
    struct Row {
        int boss, part;
        PieceFn fn;
    };
    static const Row ROWS[] = {
        {0, 0, nullptr},
    };
    for (const Row& r : ROWS)
        if (r.fn && r.boss == boss && r.part == part) return r.fn;
    return nullptr;
}
