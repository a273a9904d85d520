// The game-wide record and the reset at the start of every game.
#include "app/game.h"
#include "platform/platform.h"

GameProgressRecord GameProgress;
PlayerRecord& Player = GameProgress.player;
