// The draw hook of the tests (KitTest_SetDrawHook): the draws call it around themselves.
#pragma once
#include "KitTest.h"

namespace kit {

bool DrawHooked();
// Flushes the queue, fills in the draw state and calls the hook.
void CallDrawHook(KitTest_DrawInfo& info, bool after);

// Calls the hook before a draw and again when it goes out of scope: a picture by the screen
// points its corners land on, a box, a line or the clear by its two corners.
class DrawHookScope {
public:
    DrawHookScope(const char* op, int handle, int trans, const double (&corners)[4][2]);
    DrawHookScope(const char* op, int x1, int y1, int x2, int y2, uint32_t colour, int fill = 1);
    ~DrawHookScope();
    DrawHookScope(const DrawHookScope&) = delete;
    DrawHookScope& operator=(const DrawHookScope&) = delete;

private:
    bool on_;
    KitTest_DrawInfo info_;
};

}  // namespace kit
