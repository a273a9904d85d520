// Map scrolling, the tile-map renderer with its map commands, terrain look-up
// and the background.
#include "stage/stage.h"

ScrollStateRecord ScrollState;
