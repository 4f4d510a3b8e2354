// The picture of the talks of 211, 217 and 218: it slides in from the left to x 180 at 5 of
// alpha a frame, then holds still.
#pragma once
#include "events/script/ScriptRunner.h"

constexpr ScriptPicture PictureIn(int y)
{
    return SlideIn(0, 120, 180, y, 1, 5);
}
constexpr ScriptPicture PictureHeld(int y)
{
    return Held(0, 180, y, 1);
}
