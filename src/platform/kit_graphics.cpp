#include "platform/platform.h"

unsigned int GetColor(int r, int g, int b) {
    return (static_cast<unsigned>(r & 255) << 16) | (static_cast<unsigned>(g & 255) << 8) | static_cast<unsigned>(b & 255);
}
