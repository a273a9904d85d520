// Keyboard and joypad sampling into hold counters, once per frame.
#include "app/game.h"
#include "platform/platform.h"

int32_t KeyState[256];
int32_t PadState[16];
int32_t ButtonMap[10];

// One row per game button: the joypad bit that carries it and its key.
struct ControlRow {
    int32_t pad_bit;
    int key;
};
constexpr ControlRow CONTROLS[BTN_COUNT] = {
    {1, KEY_INPUT_LEFT },   // 0 BTN_LEFT
    {3, KEY_INPUT_UP   },   // 1 BTN_UP
    {2, KEY_INPUT_RIGHT},   // 2 BTN_RIGHT
    {0, KEY_INPUT_DOWN },   // 3 BTN_DOWN
    {4, KEY_INPUT_Z    },   // 4 BTN_SHOT
    {5, KEY_INPUT_X    },   // 5 BTN_BOMB
    {6, KEY_INPUT_C    },   // 6 BTN_CONTINUE
    {7, KEY_INPUT_A    },   // 7 BTN_SPARE1
    {8, KEY_INPUT_S    },   // 8 BTN_SPARE2
    {9, KEY_INPUT_D    },   // 9 BTN_SPARE3
};

void SampleKeys() {
    char keys[256];
    GetHitKeyStateAll(keys);
    for (int i = 0; i < 256; i++) {
        if (keys[i] == 1) KeyState[i]++;
        else KeyState[i] = 0;
    }
}

void SamplePad() {
    int mask = GetJoypadInputState(DX_INPUT_PAD1);
    for (int i = 0; i < 16; i++) {
        if (mask & (1 << i)) PadState[i]++;
        else PadState[i] = 0;
    }
    // Fold the keyboard in: a button counts as long as the longer-held of
    // its key and its pad bit. ButtonMap only ever holds the table's values.
    for (int s = 0; s < BTN_COUNT; s++) {
        int32_t p = ButtonMap[s];
        int32_t k = KeyState[CONTROLS[s].key];
        if (k > PadState[p]) PadState[p] = k;
    }
}

int32_t CheckStatePad(int index) {
    if (static_cast<unsigned>(index) < 16u) return PadState[index];
    printfDx("CheckStatePadに渡した値が不正です\n");
    return -1;
}

void ResetControls() {
    for (int s = 0; s < BTN_COUNT; s++) ButtonMap[s] = CONTROLS[s].pad_bit;
    fade_out_level = 0;
    fade_in_level = 255;
}
