// Items dropped by destroyed enemies, their collection and effects.
#include "player/player.h"

Item Items[ITEM_MAX];
