/*
 * Runs the gate switch group's events. A switch plays an additive white flash and writes its two
 * gate flags opposite ways forty frames in. A gate shows one shared narration line until decide.
 * Markers only attach their symbol. All of them use one layout with the Alert picture and no dim.
 */
#include "events/story/GateSwitchGroup.h"

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kAlert[] = {{0, "img1/Event/Alert.png"}};
// The labyrinth, portraits and box, without a dim.
constexpr EventLayout kLayout = {DIM_NONE, kAlert, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

void WhiteFlash(int strength)
{
    SetDrawBlendMode(DX_BLENDMODE_ADD, strength);
    DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void SetFlag(CEvent& event, int number, int value)
{
    // Out-of-range numbers are ignored, such as the -1 that floor 50's switches pass for B.
    if (number >= 0 && number < kEventFlags) event.Manager->eventFlags[number] = value;
}

}  // namespace

CGateSwitch::CGateSwitch(CEventManager* manager, int x, int y, int number, int symbol)
{
    Attach(manager, x, y, number, 0, 3, symbol);
    Mark = 1;
}

int CGateSwitch::RunSwitch(int flagA, int flagB)
{
    // An out-of-range flag A reads as 0, so the switch takes phase 10.
    const int a = flagA >= 0 && flagA < kEventFlags ? Manager->eventFlags[flagA] : 0;
    return RunFlash(flagA, flagB, a != 0 ? 200 : 10);
}

int CGateSwitch::RunFixedSwitch(int flagA, int flagB)
{
    return RunFlash(flagA, flagB, 10);
}

// Phase 10 seals A and opens B, phase 200 the reverse; the first call picks one.
int CGateSwitch::RunFlash(int flagA, int flagB, int firstPhase)
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0:
        Phase = firstPhase;
        Frame = 0;
        return 0;
    case 10:
    case 200:
        // The white rises; 40 frames in, the gates change under it.
        WhiteFlash(3 * Frame);
        // The strength is 3 × Frame, which reaches 117 at frame 39; the flags change from frame
        // 40.
        if (Frame < 40) return 0;
        SetFlag(*this, flagA, Phase == 10 ? 1 : 0);
        SetFlag(*this, flagB, Phase == 10 ? 0 : 1);
        // This takes 10 to 20 and 200 to 210, the matching fade-out.
        Phase += 10;
        Frame = 0;
        return 0;
    case 20:
    case 210:
        // The flash fades 12 a frame, from 255 at frame 0 down to 27 at frame 19, and the event
        // ends from frame 20.
        WhiteFlash(255 - 12 * Frame);
        return Frame >= 20 ? 1 : 0;
    default: return 1;
    }
}

CGate::CGate(CEventManager* manager, int x, int y, int number, int symbol)
{
    Attach(manager, x, y, number, 0, 3, symbol);
}

int CGate::RunGate()
{
    BeginFrame(kLayout);
    if (Frame == 1) {
        const char* line = GetScriptLine(kGateLineEvent, 0);
        // A missing table row gives an empty line instead of a null pointer.
        SetLine(line != nullptr ? line : "", 0);
    }
    // Decide is ignored through frame 7.
    return Frame > 7 && System->IsInputPressed(INPUT_DECIDE) ? 1 : 0;
}

CGateMarker::CGateMarker(CEventManager* manager, int x, int y, int number, int symbol)
{
    Attach(manager, x, y, number, 0, 0, symbol);
}

CViewMarker::CViewMarker(CEventManager* manager, int x, int y, int number, int symbol)
{
    Attach(manager, x, y, number, 0, 0, symbol);
}

int CViewMarker::Update()
{
    Frame += 1;
    if (Labyrinth != nullptr) Labyrinth->Draw();
    // No line is ever set, so there is no message box to draw.
    DrawPortraits();
    return 1;
}
