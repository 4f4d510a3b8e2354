// The draw hook of the tests: each draw onto the back screen is shown to it before and after,
// with the queue flushed, so it sees exactly what the draw changed.
#include "DrawHook.h"

#include "Bands.h"
#include "KitInternal.h"
#include "KitPrivate.h"

namespace kit {

namespace {

KitTest_DrawHookFn g_hook = nullptr;

}  // namespace

bool DrawHooked()
{
    return g_hook != nullptr && DrawingOn();
}

void CallDrawHook(KitTest_DrawInfo& info, bool after)
{
    if (g_hook == nullptr) return;
    FlushDraws();
    const DrawState& st = State();
    info.blendMode = st.blendMode;
    info.blendStrength = st.blendStrength;
    info.brightR = st.brightR;
    info.brightG = st.brightG;
    info.brightB = st.brightB;
    g_hook(info, after);
}

DrawHookScope::DrawHookScope(const char* op, int handle, int trans, const double (&corners)[4][2])
    : on_(DrawHooked())
{
    if (!on_) return;
    info_.op = op;
    info_.handle = handle;
    info_.trans = trans;
    for (int i = 0; i < 4; ++i) {
        info_.corners[i][0] = corners[i][0];
        info_.corners[i][1] = corners[i][1];
    }
    CallDrawHook(info_, false);
}

DrawHookScope::DrawHookScope(const char* op, int x1, int y1, int x2, int y2, uint32_t colour, int fill)
    : on_(DrawHooked())
{
    if (!on_) return;
    info_.op = op;
    info_.x1 = x1;
    info_.y1 = y1;
    info_.x2 = x2;
    info_.y2 = y2;
    info_.colour = colour;
    info_.fill = fill;
    CallDrawHook(info_, false);
}

DrawHookScope::~DrawHookScope()
{
    if (on_) CallDrawHook(info_, true);
}

}  // namespace kit

void KitTest_SetDrawHook(KitTest_DrawHookFn hook)
{
    kit::g_hook = hook;
}

const uint32_t* KitTest_ScreenPixels()
{
    return kit::BackScreen().px.data();
}
