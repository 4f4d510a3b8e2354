// Start-up, the ten long-lived objects and the frame loop.
#include "core/WinMain.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "GameFiles.h"
#include "Kit.h"
#include "KitStatus.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/ContentNames.h"
#include "core/GlowPass.h"
#include "core/LongLivedObjects.h"
#include "core/SaveFiles.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "town/CTown.h"

// The archive key is a build setting (DUSK_ARCHIVE_KEY), never part of the sources; with the
// default empty key the kit reads the loose files.
#ifndef DUSK_ARCHIVE_KEY
#define DUSK_ARCHIVE_KEY ""
#endif

namespace {

WinMainTestHooks g_hooks;

// The running event's frame and what its result asks for.
void RunEvent(CGameSystem& system)
{
    CEventManager& events = *system.events;
    // A starter that named a number without an event class left nothing to run: the scene
    // ends as if the event had finished, instead of calling through an empty pointer.
    int result = events.runningEvent != nullptr ? events.runningEvent->Update() : 1;

    if (result >= 1) {
        DeleteEvent(events.runningEvent);
        events.runningEvent = nullptr;
        system.sceneTimer = 1;
        system.sceneState = SCENE_LABYRINTH;
        system.roster->RefreshPortraits();
    }
    if (result == 2) {
        int slot = system.triggerSlot;
        if (slot >= 0 && slot < kPlacedEventSlots && events.placedEvents[slot] != nullptr) {
            DeleteEvent(events.placedEvents[slot]);
            events.placedEvents[slot] = nullptr;
        }
        system.roster->RefreshPortraits();
    }
    if (result == -1) {
        DeleteEvent(events.runningEvent);
        events.runningEvent = nullptr;
        system.sceneTimer = 0;
        system.sceneState = SCENE_TOWN;
        system.roster->RefreshPortraits();
    }
}

// Runs the scene of the current state; false when the state asks to quit.
bool DispatchScene(CGameSystem& system)
{
    switch (system.sceneState) {
    case SCENE_TITLE: system.title->Update(); break;
    case SCENE_TOWN: system.town->RunFrame(); break;
    case SCENE_LABYRINTH: system.labyrinth->RunFrame(); break;
    case SCENE_BATTLE: system.battle->RunFrame(); break;
    case SCENE_EVENT: RunEvent(system); break;
    case SCENE_CAMP_MENU: system.campMenu->Update(); break;
    case SCENE_QUIT: return false;
    default: break;  // no scene: the cleared screen, the frame rate and the glow only
    }
    return true;
}

// The game's folder, the working folder, as the player would type it.
std::string GameFolder()
{
    std::error_code ec;
    return std::filesystem::current_path(ec).string();
}

// The trial picture is missing, or there and damaged (the picture loader has named it).
void ReportUnusableContent()
{
    const std::string folder = GameFolder();
    const std::string advice = "; run ./play.sh from the project folder, or make the content into this folder with "
                               "the content tool (gen_content tools/content " + folder + ")";
    if (Kit_WasReportedDamaged(ContentNames::kTrialPicture)) {
        Kit_ReportStartupFailure("cannot start: the game content in " + folder + " is damaged" + advice);
        return;
    }
    Kit_ReportStartupFailure("cannot start: the game content is missing (" +
                             Kit_DisplayPath(ContentNames::kTrialPicture) + " is not in " + folder + ")" + advice);
}

}  // namespace

void WinMain_SetTestHooks(const WinMainTestHooks& hooks)
{
    g_hooks = hooks;
}

int WinMain()
{
    // One game per folder: a second one would write the same slots, settings and maps. The
    // folder is held before any file of it is read or written, and let go when WinMain returns
    // or the process ends, however it ends.
    GameFolderLock folderLock;
    const FolderHold hold = folderLock.Take(".");
    const int lockError = errno;
    if (hold == FOLDER_HELD_ELSEWHERE) {
        Kit_ReportStartupFailure("cannot start: another game is running in " + GameFolder() +
                                 "; one folder holds one game at a time");
        return 1;
    }
    if (hold == FOLDER_UNLOCKABLE) {
        // A file system without locks: the game runs, but the player must know that nothing
        // keeps a second game out of the folder.
        Kit_Notice(GameFolder() + " cannot be locked (" + strerror(lockError) +
                   "): nothing stops a second game started in this folder; run one at a time");
    }
    SetMainWindowText("Duskhollow体験版 rev.E+");
    ChangeWindowMode(1);
    SetGraphMode(800, 600, 32, 60);
    SetOutApplicationLogValidFlag(0);
    if (DxLib_Init() == -1) return -1;
    SetDXArchiveKeyString(DUSK_ARCHIVE_KEY);
    SetDrawMode(1);
    SetCreateSoundDataType(3);
    SetWindowSizeChangeEnableFlag(1, 1);
    GlowScreens glow = MakeGlowScreens();
    SetDrawScreen(DX_SCREEN_BACK);

    // Without the game's pictures there is nothing to show: stop before building anything (and
    // before the first sound opens the sound device), saying what is wrong and how to mend it,
    // and end as a failure.
    if (LoadGraph(ContentNames::kTrialPicture, 0) == -1) {
        ReportUnusableContent();
        DxLib_End();
        return 1;
    }

    LongLivedObjects objects;
    BuildLongLivedObjects(objects);
    CGameSystem& system = *objects.system;
    objects.events->ArmNewGameFlags();
    // A save cut off by a crash or a power cut is settled before any slot is looked at.
    ResolveInterruptedSaves();
    system.ReadSettings();
    if (g_hooks.afterStartUp != nullptr) g_hooks.afterStartUp(system);

    for (int frame = 1;; ++frame) {
        ClsDrawScreen();
        system.UpdateTimers();
        system.UpdateFps();
        system.UpdateInput();
        // The roster's preview record must count as recruited whatever a scene did to it.
        objects.roster->words[Word::recruitedFlags + kScratchRecord] = 1;
        if (g_hooks.beforeScene != nullptr) g_hooks.beforeScene(system, frame);

        if (!DispatchScene(system)) break;

        system.DrawNumber(system.measuredFps, 778, 584, DIGITS_S, 0);
        if (g_hooks.beforeEffect != nullptr) g_hooks.beforeEffect(system);
        if (system.screenEffect == 1) GlowPass(system, glow);
        ScreenFlip();
        if (ProcessMessage() == -1) break;

        if (g_hooks.afterFrame != nullptr && !g_hooks.afterFrame(system, frame)) break;
        if (g_hooks.frameLimit > 0 && frame >= g_hooks.frameLimit) break;
    }

    DxLib_End();
    FreeLongLivedObjects(objects);
    return 0;
}
