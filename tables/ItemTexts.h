// Texts of the item database, one table per kind of item.
#pragma once
#include <cstdint>

struct ItemText {
    int16_t id;
    const char* name;
    const char* line[4];  // " " when blank
};

// The texts of an item id: its own, the placeholder set, or id 0's for ids outside 0..1999.
const ItemText& GetItemText(int itemId);
