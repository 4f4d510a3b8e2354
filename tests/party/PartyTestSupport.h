// The objects the party drawing and the camp menu reach, built and wired as at start-up, with
// stand-in picture handles whose numbers tell the pictures apart in the kit's log.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "tables/CSkillCatalogue.h"
#include "tests/core/CoreTestSupport.h"
#include "town/CTown.h"

namespace partytest {

// Stand-in handles: digit d of a sheet, choice bar k of a width, party picture word w.
constexpr int kDigitsSS = 1000;
constexpr int kDigitsS = 1100;
constexpr int kDigitsL = 1200;
constexpr int kDigitsM = 1300;
constexpr int kBarS = 1400;
constexpr int kBarM = 1500;
constexpr int kBarL = 1600;
constexpr int kTriangle = 1700;
constexpr int kFont16 = 1716;
constexpr int kFont32 = 1732;
constexpr int kPartyPictures = 2000;  // + (word - 10962)
constexpr int kSeSelect = 3001;
constexpr int kSeDecide = 3002;
constexpr int kSeCancel = 3003;
constexpr int kSeError = 3004;

inline int PartyHandle(int word)
{
    return kPartyPictures + (word - PIC_CHARA_BASE0);
}

struct World {
    std::unique_ptr<CGameSystem> system;
    std::unique_ptr<CTitleScene> title;
    std::unique_ptr<CTown> town;
    std::unique_ptr<CCampMenu> camp;
    std::unique_ptr<CPartyRoster> roster;
    std::unique_ptr<CSkillCatalogue> catalogue;
    std::unique_ptr<CItemDatabase> items;
    std::unique_ptr<CLabyrinth> labyrinth;
    std::unique_ptr<CEventManager> events;

    // With stand-ins the pictures are numbers for the log; without, the pictures the
    // constructors loaded and the two fonts of the start-up.
    explicit World(bool standIns = true);
    ~World();

    CRosterRecord& Record(int c) { return *roster->records[c]; }
    int& Formation(int slot) { return roster->words[Word::PartyFormation + slot]; }
    void SetFlag(int flag, int value) { events->eventFlags[flag] = value; }
    // A character with a full set of stats and gauges, recruited.
    void Recruit(int c, int level);

    // One frame as the frame loop runs it: the clocks, the input held on this frame, then
    // the camp menu.
    void Frame(int bits = 0);
    // A press: one frame held, one released; returns the sounds of the two frames.
    std::vector<std::string> Press(int bits);
    // The menu as its opener leaves it (scene 5, timer 0), run through its fade-in.
    void OpenCamp(int origin);
};

// Runs a drawing with the kit recording and returns the log.
template <typename F>
std::vector<std::string> Recorded(F draw)
{
    KitTest_ClearLog();
    KitTest_SetRecording(true);
    draw();
    KitTest_SetRecording(false);
    return KitTest_TakeLog();
}

// "Name(a, b, c)" of an int-only call as the kit logs it, and the lines of a log whose call name
// is one of names: the core tests' own, so a file that reads both supports calls one function.
using coretest::Call;
using coretest::Only;
// DrawGraph lines of the log whose handle lies in [first, last].
std::vector<std::string> DrawsOf(const std::vector<std::string>& log, int first, int last);
bool Contains(const std::vector<std::string>& log, const std::string& line);
int IndexOf(const std::vector<std::string>& log, const std::string& line, int from = 0);
// The system sounds played, by name: "select", "decide", "cancel", "error".
std::vector<std::string> Sounds(const std::vector<std::string>& log);
// The quoted text of every DrawFormatStringToHandle line, in order.
std::vector<std::string> Texts(const std::vector<std::string>& log);
// The integers of a logged call line.
std::vector<long long> ArgsOf(const std::string& line);

// The placeholder content made by the content generator once per build (an absolute folder of
// this process's own), or an empty text when the generator could not run.
std::string GeneratedContent();
// What the cached generated content is keyed on. The pictures and sounds depend only on the
// manifest, the generator's own sources, the drawing kit and the build's settings, so their key
// hashes those files and a build whose game changed keeps them; the installation's files and the
// floor maps also depend on the game's tables, so their key is the generator program's size and
// time. `source` is the source folder, `generator` the generator program.
struct ContentKeys {
    std::string media;
    std::string files;
};
ContentKeys ContentKeysOf(const std::string& source, const std::string& generator);
// Puts this process's copy of the generated content back as the generator made it, so that what
// an earlier run wrote there (settings, automaps, save slots) is gone; any other folder is left
// alone. False when the copy could not be made again.
bool RestoreGeneratedContent(const std::string& folder);
// Copies the generated content, as it was made, into a run's own game folder (an existing empty
// folder); empty when it went well, else what failed.
std::string CopyGeneratedContentTo(const std::string& folder);
// Runs `run` while the cache this process's content came from is moved out of its place, as a
// newer build's tests would remove it; false when the cache could not be moved or put back.
bool WithTheCacheGone(const std::function<void()>& run);
// Where the tests leave their screenshots: $DUSK_SCREENSHOT_DIR or testrun/screenshots.
std::string ScreenshotDir();
// The back buffer's colour at (x, y), without its alpha.
inline uint32_t ScreenPixel(int x, int y)
{
    return KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu;
}

using SoundList = std::vector<std::string>;

using coretest::kCancel;
using coretest::kDecide;
using coretest::kDown;
using coretest::kLeft;
using coretest::kRight;
using coretest::kUp;
constexpr int kButton4 = PAD_INPUT_4;

// The camp menu at its top menu, choosing, with the cursor on an entry and nothing held, so
// the next input is a fresh press.
inline void PutCampAtTop(World& w, int entry, int origin)
{
    w.system->sceneState = SCENE_CAMP_MENU;
    w.camp->origin = origin;
    w.camp->screen = CAMP_TOP;
    w.camp->topState = TOP_CHOOSING;
    w.camp->topCursor = entry;
    KitTest_SetJoypad(0);
    w.system->UpdateInput();
}

}  // namespace partytest
