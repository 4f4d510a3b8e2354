/*
 * Runs the town's frame: it counts the frame, applies two item-stock rules, lets the trigger table
 * start at most one story event, and then draws and updates the current place. EnterPlace and
 * LeavePlace take the place from `destination` and swap the place pictures by the kPlacePictures
 * row. The shared facility helpers give every place the same backdrop, header, fades and wrapping
 * cursor, with the timing keyed to sceneTimer and frameCounter. Rewards wait in rewardQueue,
 * filled by QueueReward, until GrantRewards turns each code into an item or money and empties its
 * slot.
 */
#include "town/CTown.h"

#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "town/FacilityDrawing.h"

namespace {

constexpr double kRadian = 0.001745329;  // a tenth of a degree

// Treats ids 500..599 as the material range and answers true at the first one held.
bool AnyMaterialHeld()
{
    for (int item = 500; item <= 599; ++item) {
        if (ItemStock::count[item] >= 1) return true;
    }
    return false;
}

// The pictures a place shows; the square's are the first row.
struct PlacePictures {
    const char* keeper;
    const char* backGround;
    const char* gradation;
    const char* name;
    const char* cursor;
    const char* alertBox;
};

// Rows are indexed by facility 0..8. A null keeper means no portrait is loaded for that place. Row
// 8 reuses row 2's gradation, cursor and alert box.
constexpr PlacePictures kPlacePictures[9] = {
    {nullptr, "img1/Town/BackGround0.png", "img1/Town/BackGradation0.png", "img1/Town/LocationName0.png",
     "img1/Town/CursorBack1.png", "img1/System/AlertMessageBase0.png"},
    {"img1/Chara/Pc01_L.png", "img1/Town/BackGround1.png", "img1/Town/BackGradation1.png",
     "img1/Town/LocationName1.png", "img1/Town/CursorBack1.png", "img1/System/AlertMessageBase1.png"},
    {"img1/Chara/Pc29_L.png", "img1/Town/BackGround2.png", "img1/Town/BackGradation2.png",
     "img1/Town/LocationName2.png", "img1/Town/CursorBack2.png", "img1/System/AlertMessageBase2.png"},
    {"img1/Chara/Pc03_L.png", "img1/Town/BackGround3.png", "img1/Town/BackGradation3.png",
     "img1/Town/LocationName3.png", "img1/Town/CursorBack3.png", "img1/System/AlertMessageBase3.png"},
    {"img1/Chara/Pc13_L.png", "img1/Town/BackGround4.png", "img1/Town/BackGradation4.png",
     "img1/Town/LocationName4.png", "img1/Town/CursorBack4.png", "img1/System/AlertMessageBase4.png"},
    {"img1/Chara/Pc04_L.png", "img1/Town/BackGround5.png", "img1/Town/BackGradation5.png",
     "img1/Town/LocationName5.png", "img1/Town/CursorBack5.png", "img1/System/AlertMessageBase5.png"},
    {nullptr, "img1/Town/BackGround6.png", "img1/Town/BackGradation6.png", "img1/Town/LocationName6.png",
     "img1/Town/CursorBack6.png", "img1/System/AlertMessageBase6.png"},
    {nullptr, "img1/Town/BackGround7.png", "img1/Town/BackGradation7.png", "img1/Town/LocationName7.png",
     "img1/Town/CursorBack7.png", "img1/System/AlartMessageBase7.png"},
    {nullptr, "img3/Town/BackGround8.png", "img1/Town/BackGradation2.png", "img3/Town/LocationName8.png",
     "img1/Town/CursorBack2.png", "img1/System/AlertMessageBase2.png"},
};

}  // namespace

// Loads the pictures the town keeps for its whole life. The place-specific ones are loaded by
// EnterPlace and replaced by LeavePlace. Panoramas and Scl_Other 0..7 come from img1, and index 8
// comes from img3.
CTown::CTown()
{
    GuidePortrait = LoadGraph("img1/Chara/Pc56_L.png", 0);
    BackGround = LoadGraph("img1/Town/BackGround0.png", 0);
    BackGradation = LoadGraph("img1/Town/BackGradation0.png", 0);
    for (int n = 0; n < 9; ++n) {
        char path[48];
        snprintf(path, sizeof path, n < 8 ? "img1/Town/CirclePanorama%d.png" : "img3/Town/CirclePanorama%d.png", n);
        CirclePanorama[n] = LoadGraph(path, 0);
    }
    SideAccessory00 = LoadGraph("img1/Town/SideAccessory00.png", 0);
    GradeAccessory = LoadGraph("img1/Town/GradeAccessory.png", 0);
    LocationName = LoadGraph("img1/Town/LocationName0.png", 0);
    LocationNameBase = LoadGraph("img1/Town/LocationNameBase.png", 0);
    AcsCircleS = LoadGraph("img1/Town/AcsCircleS.png", 0);
    AcsCircleL = LoadGraph("img1/Town/AcsCircleL.png", 0);
    UpperAccessory = LoadGraph("img1/Town/UpperAccessory.png", 0);
    BlackStripe = LoadGraph("img1/Town/BlackStripe.png", 0);
    GlayBack = LoadGraph("img1/Town/GlayBack.png", 0);
    CursorBack = LoadGraph("img1/Town/CursorBack1.png", 0);
    Base_Other0 = LoadGraph("img1/Town/Base_Other0.png", 0);
    for (int n = 0; n < 19; ++n) {
        char path[48];
        snprintf(path, sizeof path, "img1/Town/Shrine_Lv%d.png", n);
        Shrine_Lv[n] = LoadGraph(path, 0);
    }
    // Cuts each sheet into 8 pictures, one column of 8 rows, each 603x84 (Base_LNB) or 300x37
    // (Base_LNS).
    LoadDivGraph("img3/Town/Base_LNB.png", 8, 1, 8, 603, 84, Base_LNB);
    LoadDivGraph("img3/Town/Base_LNS.png", 8, 1, 8, 300, 37, Base_LNS);
    LoadTrainingPictures();
    for (int n = 0; n < 9; ++n) {
        char path[48];
        snprintf(path, sizeof path, n < 8 ? "img1/Town/Scl_Other%d.png" : "img3/Town/Scl_Other%d.png", n);
        Scl_Other[n] = LoadGraph(path, 0);
    }
    LoadDivGraph("img1/Town/Scl_KindName.png", 13, 1, 13, 41, 26, Scl_KindName);
    // Only guide pictures 15..20 are loaded here. EnterPlace loads 0..14 each time the save house
    // opens.
    for (int n = 15; n <= 20; ++n) {
        char path[48];
        snprintf(path, sizeof path, "img3/Town/Pc56_Other%02d.png", n);
        GuidePictures[n] = LoadGraph(path, 0);
    }
    StoredFormationCover = LoadGraph("img1/Town/Vil_Other2.png", 0);
    LoadShopPictures();
    LoadPartyHousePictures();
}

void CTown::RunFrame()
{
    frameCounter += 1;
    RunStockRules();
    int* flags = events->eventFlags;
    // Flag 1018 at 2 or more is pulled back to 1 unless roster members 16 and 17 are both
    // recruited.
    if (flags[1018] >= 2 && (!roster->IsRecruited(16) || !roster->IsRecruited(17))) flags[1018] = 1;
    // The place is still drawn and updated this frame even when a trigger has just started an
    // event.
    RunTriggerChain();

    // Drawing comes before the logic, and both read the same place.
    switch (facility) {
    case PLACE_SQUARE: DrawTop(); UpdateTop(); break;
    case PLACE_LABYRINTH_GATE: DrawLabyrinthGate(); UpdateLabyrinthGate(); break;
    case PLACE_CORRIDOR_GATE: DrawCorridorGate(); UpdateCorridorGate(); break;
    case PLACE_LEVEL_UP_HOUSE: DrawLevelUpHouse(); UpdateLevelUpHouse(); break;
    case PLACE_TRAINING_HOUSE: DrawTrainingHouse(); UpdateTrainingHouse(); break;
    case PLACE_PARTY_HOUSE: DrawPartyHouse(); UpdatePartyHouse(); break;
    case PLACE_SHOP: DrawShop(); UpdateShop(); break;
    case PLACE_RECORDS_HOUSE: DrawRecordsHouse(); UpdateRecordsHouse(); break;
    case PLACE_SAVE_HOUSE: DrawSaveHouse(); UpdateSaveHouse(); break;
    default: break;
    }
}

// While item 806 is held, item 802 is capped at 12. Two or more of item 859 with none of item 860
// become one of each, with 860 marked obtained. For example, 859 = 3 and 860 = 0 give 859 = 1 and
// 860 = 1.
void CTown::RunStockRules()
{
    int32_t* count = ItemStock::count;
    if (count[802] >= 13 && count[806] >= 1) count[802] = 12;
    if (count[859] >= 2 && count[860] == 0) {
        count[860] = 1;
        count[859] = 1;
        ItemStock::obtained[860] = 1;
    }
}

// Each need is a single check against item counts, roster words or event flags, where a flag value
// of 2 counts as done. A need value not listed answers false.
bool TownTriggerNeedHolds(TriggerNeed need, const int* flags, const CPartyRoster& roster)
{
    const int32_t* count = ItemStock::count;
    const int32_t* words = roster.words;
    switch (need) {
    case NEED_NOTHING: return true;
    case NEED_DEPARTED: return words[Word::labyrinthEntries] >= 1;
    case NEED_FIVE_RECRUITED: return roster.CountRecruited() >= 5;
    case NEED_FLOOR_TWO_REACHED: return words[Word::deepestFloor] >= 2;
    case NEED_OBTAINED_802: return ItemStock::obtained[802] >= 1;
    case NEED_MATERIALS_AND_120: return count[561] >= 1 && count[567] >= 1 && roster.Get64(Word::money) >= 120;
    case NEED_ANY_MATERIAL: return AnyMaterialHeld();
    case NEED_ITEM_517: return count[517] >= 1;
    case NEED_TEN_CRAFTED: return words[Word::itemsCrafted] >= 10;
    case NEED_ACHIEVEMENT_25: return words[Word::achievementStates + 25] >= 2;
    case NEED_FIVE_FLOORS_DONE:
        return flags[516] == 2 && flags[614] == 2 && flags[615] == 2 && flags[716] == 2 && flags[717] == 2;
    case NEED_TWELVE_DEFEATS: return words[Word::defeats] >= 12;
    case NEED_POST_GAME: return flags[2014] >= 1 && flags[54] == 0;
    case NEED_FLAG_60_DONE: return flags[60] == 2;
    case NEED_TWO_806: return count[806] >= 2;
    }
    return false;
}

// Scans the table in order and starts at most one event a frame. The first row for this place
// whose flag rule and need both hold wins, so row order sets priority. FLAG_NOT_DONE skips a flag
// at 2, and FLAG_ARMED requires exactly 1.
void CTown::RunTriggerChain()
{
    const int* flags = events->eventFlags;
    for (const TownTrigger& t : kTownTriggers) {
        if (facility != t.place) continue;
        if (t.rule == FLAG_NOT_DONE && flags[t.event] == 2) continue;
        if (t.rule == FLAG_ARMED && flags[t.event] != 1) continue;
        const bool holds = TownTriggerNeedHolds(t.need, flags, *roster);
        // Until the first material is shown to the shop, the shop's later scenes wait.
        if (t.need == NEED_ANY_MATERIAL && !holds) return;
        if (!holds) continue;
        // A story event whose script has not been written yet is passed over: starting a
        // stand-in would end at once and leave its flag where it was.
        if (!EventStartsScript(events, t.event)) continue;
        system->sceneState = SCENE_EVENT;
        system->triggerSlot = t.event;
        events->StartEvent(t.event, 0, 0, 0);
        // Event 60 also arms the post-game flags, straight after it starts.
        if (t.event == 60) events->ArmPostGameFlags();
        return;
    }
}

// Releases each of the five old handles before loading its replacement into the same field,
// including the system's alert box.
void CTown::SwapPlacePictures(const char* backGround, const char* gradation, const char* name, const char* cursor,
                              const char* alertBox)
{
    DeleteGraph(BackGround, 0);
    DeleteGraph(BackGradation, 0);
    DeleteGraph(LocationName, 0);
    DeleteGraph(CursorBack, 0);
    DeleteGraph(system->alert, 0);
    BackGround = LoadGraph(backGround, 0);
    BackGradation = LoadGraph(gradation, 0);
    LocationName = LoadGraph(name, 0);
    CursorBack = LoadGraph(cursor, 0);
    system->alert = LoadGraph(alertBox, 0);
}

// Resets the timers and takes the place from `destination`. Any value outside 1..8,
// kDestinationCampMenu (500) among them, falls back to the square and loads nothing. The shop's
// mode is read from flag 44 once, here, so it holds for the whole visit.
void CTown::EnterPlace()
{
    system->sceneTimer = 0;
    squareState = 0;
    cursorFrames = 100;
    frameCounter = 0;
    facility = destination;
    if (facility < 1 || facility > 8) {
        facility = 0;
        return;
    }
    const PlacePictures& p = kPlacePictures[facility];
    if (facility == PLACE_SHOP) ShopMode = events->eventFlags[44] >= 2 ? 1 : 0;
    if (facility == PLACE_LABYRINTH_GATE || facility == PLACE_CORRIDOR_GATE) system->PlayBgm(BGM_NONE);
    // Rows 1..5 are the ones with a keeper, which matches the range LeavePlace deletes.
    if (p.keeper != nullptr) KeeperPortrait = LoadGraph(p.keeper, 0);
    SwapPlacePictures(p.backGround, p.gradation, p.name, p.cursor, p.alertBox);
    if (facility == PLACE_SAVE_HOUSE) {
        for (int n = 0; n <= 14; ++n) {
            char path[48];
            snprintf(path, sizeof path, "img1/Town/Pc56_Other%02d.png", n);
            GuidePictures[n] = LoadGraph(path, 0);
        }
    }
    if (facility == PLACE_CORRIDOR_GATE) {
        ADgn_Other[0] = LoadGraph("img3/Town/ADgn_Other00.png", 0);
        ADgn_Other[1] = LoadGraph("img3/Town/ADgn_Other01.png", 0);
    }
}

// Restores the square's pictures from row 0. Only places 1..5 had a keeper portrait to release.
void CTown::LeavePlace()
{
    system->sceneTimer = 0;
    if (facility >= 1 && facility <= 5) DeleteGraph(KeeperPortrait, 0);
    facility = 0;
    frameCounter = 0;
    const PlacePictures& p = kPlacePictures[0];
    SwapPlacePictures(p.backGround, p.gradation, p.name, p.cursor, p.alertBox);
}

// Layers the backdrop in order: a white base, the grey back at alpha 85, the background multiplied
// at 150, then the gradation. An additive second gradation pass brightens the scene, and the
// optional stripe sits at y 322. The large ring is added last, its alpha falling from 120 as
// playFrame rises.
void CTown::FacilityBackdrop(int secondGradation, int stripe)
{
    CGameSystem& s = *system;
    DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 85);
    s.DrawSprite(0, 0, GlayBack, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 150);
    s.DrawSprite(0, 0, BackGround, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 0, BackGradation, 1, 1);
    if (secondGradation) {
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        s.DrawSprite(0, 0, BackGradation, 1, 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (stripe) s.DrawSprite(0, 322, BlackStripe, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 120 - s.playFrame);
    s.DrawSpriteRotated(607, 283, 1.8, RingAngle(), AcsCircleL, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Builds img1/Town/<name><n>.png for n from 0 to count-1. For example, name "Vil_Other" with count
// 3 loads Vil_Other0.png to Vil_Other2.png.
void CTown::LoadFacilityPictures(int* pictures, int count, const char* name)
{
    for (int n = 0; n < count; ++n) {
        char path[64];
        snprintf(path, sizeof path, "img1/Town/%s%d.png", name, n);
        pictures[n] = LoadGraph(path, 0);
    }
}

// The menu takes no input until the screen has faded in.
void CTown::FinishFacilityFadeIn(int& state)
{
    // Twenty frames, matching the curtain, which is fully clear at sceneTimer 20.
    if (system->sceneTimer >= 20) {
        system->sceneTimer = 0;
        state = 1;
    }
}

// Once faded out the place hands back to the square, its menu cursor home for the next visit.
void CTown::FinishFacilityFadeOut(int& state, int& cursor)
{
    // Waits thirty frames, longer than the curtain's seventeen frames to full black.
    if (system->sceneTimer >= 30) {
        state = 0;
        cursor = 0;
        LeavePlace();
    }
}

// Wraps in both directions. Because of `<= 0`, a negative cursor also goes to lastRow on up. With
// lastRow 3, up from 0 gives 3 and down from 3 gives 0. Up wins when both are pressed.
bool CTown::MoveMenuCursor(int& cursor, int lastRow)
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_UP)) {
        cursor = cursor <= 0 ? lastRow : cursor - 1;
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        cursor = cursor >= lastRow ? 0 : cursor + 1;
    } else {
        return false;
    }
    s.PlaySe(s.seSelect);
    return true;
}

// In state 0 the alpha is 300 - 15t: fully black until t = 3 and clear at t = 20. In state 2 it is
// 15t, reaching full black (255) at t = 17.
void CTown::DrawFacilityCurtain(int state)
{
    if (state != 0 && state != 2) return;
    const int t = system->sceneTimer;
    facility::Blend(DX_BLENDMODE_ALPHA, state == 0 ? 300 - 15 * t : 15 * t);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    facility::NoBlend();
}

void CTown::DrawFacilitySide(bool grade, int r, int g, int b)
{
    CGameSystem& s = *system;
    SetDrawBright(r, g, b);
    if (grade) s.DrawSprite(0, 0, GradeAccessory, 1, 1);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    facility::Blend(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    facility::NoBlend();
    SetDrawBright(255, 255, 255);
}

// The black shadow slides in to x 12 and the portrait to x 0, both arriving at frame 30, while the
// alpha of 8f becomes opaque by about frame 32.
void CTown::DrawFacilityKeeper(int portrait)
{
    CGameSystem& s = *system;
    const int f = frameCounter;
    facility::Blend(DX_BLENDMODE_ALPHA, 8 * f);
    SetDrawBright(0, 0, 0);
    s.DrawSprite(s.Min(12, 3 * f - 78), 6, portrait, 1, 1);
    SetDrawBright(255, 255, 255);
    s.DrawSprite(s.Min(0, 2 * f - 60), 0, portrait, 1, 1);
    facility::NoBlend();
}

double CTown::RingAngle() const
{
    // Twelve degrees a second, with a small overshoot around each tick.
    double a = system->playTime * kRadian * 120;
    switch (system->playFrame) {
    case 58: a += 0.01745329; break;
    case 59: a += 0.06981316; break;
    case 0: a += 0.020943948; break;
    case 1: a += 0.010471974; break;
    default: break;
    }
    return a;
}

void CTown::FacilityHeader(int cursorBand)
{
    // A facility outside 0..8 shows the square's panorama rather than reading past the array.
    FacilityHeaderWith(CirclePanorama[facility >= 0 && facility <= 8 ? facility : 0], KeeperPortrait, cursorBand);
}

// Uses the same keeper slide and shadow as DrawFacilityKeeper. The place name slides left from x
// 60 to 0 by frame 30, fading in at the same rate.
void CTown::FacilityHeaderWith(int panorama, int keeper, int cursorBand)
{
    CGameSystem& s = *system;
    const int k = frameCounter;
    if (cursorBand) {
        SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
        DrawGraph(0, 65, CursorBack, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    s.DrawSprite(382, 63, panorama, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * k);
    SetDrawBright(0, 0, 0);
    s.DrawSprite(s.Min(12, 3 * k - 78), 6, keeper, 1, 1);
    SetDrawBright(255, 255, 255);
    s.DrawSprite(s.Min(0, 2 * k - 60), 0, keeper, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * k);
    s.DrawSprite(s.Max(0, 60 - 2 * k), 0, LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// ---- Places not built yet: the shared screen and a way back.

void CTown::DrawPlaceStandIn()
{
    // Uses the same curtain timing as DrawFacilityCurtain: clear at sceneTimer 20 while fading in,
    // and black from 17 while fading out.
    FacilityBackdrop();
    FacilityHeader();
    DrawFrontRowBar(*roster, 150, 255, 200);
    system->DrawSprite(0, 0, UpperAccessory, 1, 1);
    const int t = system->sceneTimer;
    if (placeState == 0) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 300 - 15 * t);
    if (placeState == 2) SetDrawBlendMode(DX_BLENDMODE_ALPHA, 15 * t);
    if (placeState != 1) DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// Runs three states: 0 fades in for 20 frames, 1 waits for decide or cancel, and 2 fades out for
// 30 frames, then returns to the square. Any other state is reset to 0.
void CTown::UpdatePlaceStandIn()
{
    CGameSystem& s = *system;
    switch (placeState) {
    case 0:
        if (s.sceneTimer >= 20) {
            s.sceneTimer = 0;
            placeState = 1;
        }
        break;
    case 1:
        if (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)) {
            s.PlaySe(s.seCancel);
            s.sceneTimer = 0;
            placeState = 2;
        }
        break;
    case 2:
        if (s.sceneTimer >= 30) {
            placeState = 0;
            LeavePlace();
        }
        break;
    default: placeState = 0; break;
    }
}

// ---- Achievements and rewards

void CTown::QueueReward(int code)
{
    // The first empty slot takes the code. With all 200 slots filled the code is dropped. A code
    // of 0 changes nothing, since 0 marks an empty slot.
    for (int& slot : rewardQueue) {
        if (slot == 0) {
            slot = code;
            return;
        }
    }
}

// Codes below kRewardMoneyBase are item ids, and codes at or above it are money. For example,
// 1000000500 adds 500 money. The subtraction is done in 64 bits, and every slot is cleared, so the
// queue is empty afterwards.
void CTown::GrantRewards()
{
    for (int& code : rewardQueue) {
        if (code == 0) continue;
        if (code < kRewardMoneyBase) {
            // Rewards are given without a cap; a code outside the item ids gives nothing.
            if (ItemStock::IsValidId(code)) {
                ItemStock::obtained[code] = 1;
                ItemStock::count[code] += 1;
            }
        } else {
            roster->Add64(Word::money, static_cast<int64_t>(code) - kRewardMoneyBase);
        }
        code = 0;
    }
}
