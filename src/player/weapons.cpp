// The ship's weapons: main weapon, missiles and the bomb.
#include <cstring>

#include "player/player.h"

PlayerShot PlayerShots[PLAYER_SHOT_MAX];
BombBlast BombBlasts[BLAST_MAX];

void ClearPlayerPools()
{
    std::memset(PlayerShots, 0, sizeof PlayerShots);
    std::memset(BombBlasts, 0, sizeof BombBlasts);
    std::memset(Items, 0, sizeof Items);
}
