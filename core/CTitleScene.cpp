/*
 * Runs the title scene as a state machine on titleState. Update draws the current picture first,
 * then runs the handler for the state, and each handler moves on by setting titleState and usually
 * resetting the shared sceneTimer, whose count the drawing uses for its fades. The slot list loads
 * its pictures into the town's GuidePictures when it opens and frees them when it is left by
 * cancel or by a load that succeeds. Starting or loading a game hands control to the town by
 * setting sceneState; a failed load drops back to the menu or the list with the error sound.
 */
#include "core/CTitleScene.h"

#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/SaveFiles.h"
#include "core/TitleOptions.h"
#include "town/CTown.h"

namespace {

// The slot list's pictures, by index of the town's slot-list storage; 1..13 are numbered files.
void SlotListPicturePath(char* out, size_t size, int index)
{
    // Indices 0 and 14 come from the title folder and all others from the town folder; index 3,
    // for example, gives Pc56_Other03.png.
    if (index == 0) {
        snprintf(out, size, "img1/Title/Load01.png");
    } else if (index == 14) {
        snprintf(out, size, "img1/Title/Load14.png");
    } else {
        snprintf(out, size, "img1/Town/Pc56_Other%02d.png", index);
    }
}

}  // namespace

CTitleScene::CTitleScene()
{
    titleState = 0;
    // The menu opens on the load entry, and highlightTimer 100 makes its highlight full height
    // from the first frame.
    menuCursor = 1;
    highlightTimer = 100;
    listCursor = 0;
    menuTimer = 0;
    for (TitleParticle& p : particles) p = TitleParticle{};
    for (int& handle : images) handle = 0;
    // Only images 0..11 are loaded, from 00.png to 11.png; the other 88 handles stay 0.
    for (int i = 0; i < 12; ++i) {
        char path[32];
        snprintf(path, sizeof path, "img1/Title/%02d.png", i);
        images[i] = LoadGraph(path, 0);
    }
}

void CTitleScene::Update()
{
    // The last frames of the new-game fade stay black while the town gets ready.
    if (titleState != 10 || system->sceneTimer < 110) Draw();
    // menuTimer is reset only on the way back to the splash and in ReturnToTitle, so coming back
    // from the list or the options does not replay the flash and the slide-in.
    if (titleState > 0) menuTimer += 1;

    switch (titleState) {
    case 0: UpdateSplash(); break;
    case 1: UpdateMenu(); break;
    case 10: UpdateNewGame(); break;
    case 20: UpdateSlotList(); break;
    case 21: UpdateConfirm(); break;
    case 22: UpdateLoadFade(); break;
    case 30: UpdateOptions(); break;
    case 40: UpdateQuit(); break;
    default: break;
    }
}

void CTitleScene::UpdateSplash()
{
    CGameSystem& s = *system;
    // The title music starts here, so going back from the menu to the splash with button 4 leaves
    // it playing.
    if (s.sceneTimer >= 180 || s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)) {
        titleState = 1;
        s.sceneTimer = 0;
        menuCursor = 1;
        listCursor = 0;
        s.PlayBgm(BGM_TITLE);
    }
}

void CTitleScene::UpdateMenu()
{
    CGameSystem& s = *system;
    // The entries are still sliding in.
    if (s.sceneTimer < 60) return;
    highlightTimer += 1;

    if (s.IsInputPressed(INPUT_UP)) {
        // Up and down wrap through the four entries: up from new game (0) lands on quit (3).
        menuCursor = menuCursor == 0 ? 3 : menuCursor - 1;
        highlightTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        menuCursor = menuCursor == 3 ? 0 : menuCursor + 1;
        highlightTimer = 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        s.sceneTimer = 0;
        listCursor = 0;
        // The entry picks the state by tens: 0 gives 10 (new game), 1 gives 20 (slot list), 2
        // gives 30 (options), 3 gives 40 (quit). listCursor 0 puts the options on their first row;
        // OpenSlotList then moves it to slot 1.
        titleState = 10 * (menuCursor + 1);
        if (menuCursor == 1) OpenSlotList();
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL) && menuCursor != 3) {
        menuCursor = 3;
        s.PlaySe(s.seCancel);
    } else if (s.IsInputPressed(INPUT_BUTTON4)) {
        // Back to the splash; the music goes on.
        titleState = 0;
        s.sceneTimer = 0;
        menuTimer = 0;
    }
}

void CTitleScene::OpenSlotList()
{
    CGameSystem& s = *system;
    // The used flag of each slot and the header of slot 1 are read here, so the list and its
    // summary match the cursor from the first frame.
    for (int i = 0; i < 15; ++i) {
        char path[48];
        SlotListPicturePath(path, sizeof path, i);
        town->GuidePictures[i] = LoadGraph(path, 0);
    }
    for (int slot = 1; slot <= kSaveSlots; ++slot) town->SlotUsedFlags[slot] = s.ReadSlotUsedFlag(slot);
    listCursor = 1;
    s.ReadSlotHeader(1);
}

void CTitleScene::FreeSlotListPictures()
{
    for (int i = 0; i < 15; ++i) DeleteGraph(town->GuidePictures[i], 0);
}

void CTitleScene::UpdateNewGame()
{
    CGameSystem& s = *system;
    // LoadGame is given slot 0 for a new game, after 120 frames of fade.
    if (s.sceneTimer < 120) return;
    if (s.LoadGame(0) == 0) {
        // The working maps could not be written: no game begins. Say so and show the menu,
        // whose entries are already in.
        s.PlaySe(s.seError);
        s.sceneTimer = 60;
        titleState = 1;
        return;
    }
    s.sceneTimer = 0;
    s.sceneState = SCENE_TOWN;
}

void CTitleScene::UpdateSlotList()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_RIGHT)) {
        // The cursor wraps from the last slot to 1 and back; each move reads that slot's header so
        // the summary follows the cursor.
        listCursor = listCursor >= kSaveSlots ? 1 : listCursor + 1;
        s.ReadSlotHeader(listCursor);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_LEFT)) {
        listCursor = listCursor <= 1 ? kSaveSlots : listCursor - 1;
        s.ReadSlotHeader(listCursor);
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE) && town->SlotUsedFlags[listCursor] >= 1) {
        s.sceneTimer = 0;
        titleState = 21;
        s.yesNoCursor = 1;
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // Back at 60 so the menu takes input at once.
        s.sceneTimer = 60;
        titleState = 1;
        s.PlaySe(s.seCancel);
        FreeSlotListPictures();
    }
}

void CTitleScene::UpdateConfirm()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_LEFT) || s.IsInputPressed(INPUT_RIGHT)) {
        // Left or right toggles between 0 (yes, drawn with choiceYes) and 1 (no); decide on no
        // behaves like cancel.
        s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
        s.sceneTimer = 0;
        titleState = 22;
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
        // The list comes back fully faded in.
        s.sceneTimer = 100;
        titleState = 20;
        s.PlaySe(s.seCancel);
    }
}

void CTitleScene::UpdateLoadFade()
{
    CGameSystem& s = *system;
    // Waits 60 frames, by which DrawConfirm's black box has reached alpha 240.
    if (s.sceneTimer < 60) return;
    if (s.LoadGame(listCursor) == 0) {
        // A damaged slot leaves the game as it was: say so and stay on the list.
        s.PlaySe(s.seError);
        s.sceneTimer = 100;
        titleState = 20;
        return;
    }
    // The town's facility, cursors, frame count and save-house state start from zero for the
    // loaded game.
    s.sceneTimer = 0;
    town->facility = 0;
    town->squareCursor = 0;
    town->frameCounter = 0;
    town->SaveHouseState = 0;
    town->SaveMenuCursor = 0;
    s.sceneState = SCENE_TOWN;
    // The pictures are freed only after a load succeeds; after a failure the list stays up and
    // still needs them.
    FreeSlotListPictures();
}

void CTitleScene::UpdateOptions()
{
    CGameSystem& s = *system;
    if (s.IsInputPressed(INPUT_UP)) {
        // Rows wrap from the first to the last and back.
        listCursor = listCursor <= 0 ? kOptionRows - 1 : listCursor - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        listCursor = listCursor >= kOptionRows - 1 ? 0 : listCursor + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // With both left and right pressed, right wins.
        bool right = s.IsInputPressed(INPUT_RIGHT) != 0;
        if (listCursor >= 0 && listCursor < kOptionRows) {
            const OptionRow& row = kOptionRowTable[listCursor];
            int& value = s.*row.setting;
            // Values already outside the range are never pushed further out.
            if (row.step == OPTION_TOGGLE) {
                value = value == 0 ? 1 : 0;
            } else if (right && value < row.high) {
                value += 1;
            } else if (!right && value > row.low) {
                value -= 1;
            }
            // The music volume is applied to the playing track at once, so the change is heard
            // while adjusting.
            if (row.setting == &CGameSystem::bgmVolume) ChangeVolumeSoundMem(s.bgmVolume, s.bgmHandle);
        }
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        s.sceneTimer = 60;
        titleState = 1;
        // The settings are written only when the options are left by cancel, and on every such
        // exit, changed or not.
        s.WriteSettings();
        s.PlaySe(s.seCancel);
    }
}

void CTitleScene::UpdateQuit()
{
    CGameSystem& s = *system;
    // The quit fade runs 80 frames; its black box is drawn at 4 per frame.
    if (s.sceneTimer >= 80) s.sceneState = SCENE_QUIT;
}

void CTitleScene::ReturnToTitle()
{
    // ReturnToTitle skips the splash; menuTimer 0 replays the white flash and the slide-in of the
    // entries, and PlayBgm does nothing if the title music is already on.
    system->PlayBgm(BGM_TITLE);
    system->sceneState = SCENE_TITLE;
    system->sceneTimer = 0;
    titleState = 1;
    menuTimer = 0;
}
