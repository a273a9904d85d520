// The boss warning and the assembly of each boss from its body and parts.
#include "stage/stage.h"

int32_t BossEntryActive;
int32_t BossNumber;
int32_t BossWarning;
int32_t BossWarningTimer;
int32_t BossWarningBlink;
int BossWarningImage = -1;
