#include "events/CEvent10001.h"

#include "core/CGameSystem.h"
#include "events/script/ScriptTexts.h"
#include "labyrinth/CLabyrinth.h"

namespace {

// Loaded for the box's neighbours a real scene would show; none of them is drawn.
constexpr EventPicture kPictures[] = {
    {0, "img1/Event/ItemBase1.png"},
    {1, "img1/Event/Tresure1.png"},
    {2, "img1/Event/Alert.png"},
};
// The labyrinth under the dim, no portraits: the box is drawn here.
constexpr EventLayout kLayout = {DIM_DIALOGUE, kPictures, 3, {-1, -1, -1}, 0, 1, {-1, 0, 0}, -1, -1};

}  // namespace

CEvent10001::CEvent10001(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 0);
}

int CEvent10001::Update()
{
    BeginFrame(kLayout);
    if (DialogueOn == 1) {
        const int* tint = Labyrinth != nullptr ? Labyrinth->FloorTint : nullptr;
        DrawMessageBox(tint != nullptr ? tint[0] : 255, tint != nullptr ? tint[1] : 255, tint != nullptr ? tint[2] : 255);
    }
    if (Phase == 0) {
        WaitFrames(20, 10);
        return 0;
    }
    if (System->IsInputPressed(INPUT_DECIDE)) {
        const char* line = GetScriptLine(10001, 10);
        SetLine(line != nullptr ? line : "", 2);
    }
    if (System->IsInputPressed(INPUT_CANCEL)) {
        const char* lines = GetScriptLine(10001, 11);
        SetLine(lines != nullptr ? lines : "", 1);
    }
    return 0;
}
