// Checkpoint: registers its start point for the labyrinth gate, flashes white, shows a notice
// and leaves the used-checkpoint marker on its cell.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

// Clamps to 0..255, so 50 * Frame saturates at frame 6 (300 becomes 255).
int BlendStrength(int a)
{
    return a < 0 ? 0 : (a > 255 ? 255 : a);
}

}  // namespace

CEvent10::CEvent10(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 1, 11);
}

void CEvent10::DrawNotice()
{
    const int* tint = Labyrinth->FloorTint;
    // The panel opens from a thin strip to full height over the first four frames.
    double height = Frame < 5 ? 0.2 * Frame : 1.0;
    // The panel is drawn once in the floor tint, then again additively to brighten it. The
    // brightness is reset afterwards so later drawing is not tinted.
    SetDrawBright(tint[0], tint[1], tint[2]);
    System->DrawSpriteScaledRotated(400, 280, 1.0, height, 0.0, Images[0], 0);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    System->DrawSpriteScaledRotated(400, 280, 1.0, height, 0.0, Images[0], 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, BlendStrength(50 * Frame));
    int white = GetColor(255, 255, 255);
    DrawFormatStringToHandle(128, 244, white, System->font16, "%s", "中継地点を設置しました！");
    DrawFormatStringToHandle(128, 262, white, System->font16, "%s", "Velmoraから冒険を再開する際、");
    DrawFormatStringToHandle(128, 280, white, System->font16, "%s",
                             "この場所をスタート地点に選ぶ事が可能になります！");
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

int CEvent10::Update()
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0:
        // The white ramps up to 300 by frame 60. Phase 10 mirrors it back down, reaching 0 at
        // frame 60 and holding for 20 more frames.
        WhiteScreen(5 * Frame);
        if (Frame < 60) return 0;
        // The flag is written only when Param is a valid flag index. The marker is placed either
        // way.
        if (Param >= 0 && Param < kEventFlags) Manager->eventFlags[Param] = 2;
        // Puts the marker event 11 on this cell and clears this event's own symbol, so the map
        // shows the used checkpoint.
        Manager->PlaceEvent(11, CellX, CellY, 0);
        Symbol = 0;
        Phase = 10;
        Frame = 0;
        return 0;
    case 10:
        WhiteScreen(300 - 5 * Frame);
        if (Frame < 80) return 0;
        Phase = 20;
        Frame = 0;
        return 0;
    case 20:
        DrawNotice();
        // DECIDE is ignored until the panel has opened at frame 5.
        return Frame >= 5 && System->IsInputPressed(INPUT_DECIDE) ? 2 : 0;
    }
    return 0;
}
