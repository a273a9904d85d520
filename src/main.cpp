/*
 * Runs the game unless the harness parse returns a non-negative exit status.
 */
#include "app/game.h"
#include "harness/harness.h"

int main(int argc, char** argv) {
    int status = HarnessParse(argc, argv);
    if (status >= 0) return status;
    return GameMain();
}
