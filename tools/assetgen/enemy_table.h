// The enemy types as the pictures need them: which image slot each type
// draws, its size, whether it turns to its heading, and its hit boxes
// (kind 0 vulnerable, 1 inert, 2 armoured) in picture coordinates.
#pragma once

struct Box {
    int x, y, w, h, kind;
};

struct TypeArt {
    int type, image, w, h;
    int invisible;  // starts with alpha 0 and stays so (spawners)
    int turns;      // drawn rotated to its heading: the picture faces +x
    int nboxes;
    Box boxes[10];
};

extern const TypeArt TYPE_ART[206];

// The picture size of an image slot: the largest visible type drawing it.
// Returns false for a slot no type draws.
bool SlotSize(int slot, int* w, int* h);
// The first visible type drawing a slot (-1 if none).
int SlotType(int slot);
