// Stage start, the tile-set choice, and the two stage files: the map grid and
// the events timetable.
#include "stage/stage.h"

StageMapRecord StageMap;
StageEventRecord StageEvent[EVENT_MAX];
int32_t event_frame;
