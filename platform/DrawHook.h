// The draw hook of the tests (KitTest_SetDrawHook): the draws call it around themselves.
#pragma once
#include "KitTest.h"

namespace kit {

bool DrawHooked();
// Flushes the queue, fills in the draw state and calls the hook.
void CallDrawHook(KitTest_DrawInfo& info, bool after);

// Calls the hook before a picture draw and again when it goes out of scope.
class PictureDrawHook {
public:
    PictureDrawHook(const char* op, int handle, int trans, const double (&corners)[4][2]);
    ~PictureDrawHook();
    PictureDrawHook(const PictureDrawHook&) = delete;
    PictureDrawHook& operator=(const PictureDrawHook&) = delete;

private:
    bool on_;
    KitTest_DrawInfo info_;
};

// The same for a box, a line or the clear.
class ShapeDrawHook {
public:
    ShapeDrawHook(const char* op, int x1, int y1, int x2, int y2, uint32_t colour);
    ~ShapeDrawHook();
    ShapeDrawHook(const ShapeDrawHook&) = delete;
    ShapeDrawHook& operator=(const ShapeDrawHook&) = delete;

private:
    bool on_;
    KitTest_DrawInfo info_;
};

}  // namespace kit
