// The texts of the events that the story leaves to us: one table, so that real lines can
// replace the placeholders in one place. Shift-JIS; '@' ends a row of the dialogue box.
#pragma once

enum EventText : int {
    TEXT_WIND_WEAK_1,
    TEXT_WIND_WEAK_2,
    TEXT_WIND_WEAK_3,
    TEXT_CHEST_LOCKED,
    TEXT_CHEST_CANNOT_OPEN,
    TEXT_CHEST_USE_KEY,
    EVENT_TEXT_COUNT
};

// The text of an entry; "" outside the table.
const char* GetEventText(int text);
