// A headless run of the game through the title's menus: every picture and sound it loads must be
// listed in the content manifest, with the size and cut the game asks for.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/ContentNames.h"
#include "core/WinMain.h"
#include "core/WinMainTest.h"

using content_test::Cp932ToUtf8;
using content_test::InFolder;
using content_test::Listed;
using content_test::ReadBytes;
using content_test::ReadListedFiles;
using content_test::TempDir;
using content_test::WriteText;

namespace fs = std::filesystem;

namespace {

struct LoadLine {
    std::string call;  // LoadGraph, LoadDivGraph or LoadSoundMem
    std::string path;  // UTF-8
    std::vector<long> numbers;  // the integer arguments after the path
};

std::vector<LoadLine> LoadsOf(const std::vector<std::string>& log)
{
    std::vector<LoadLine> loads;
    static const std::regex number(R"(-?\d+)");
    for (const std::string& line : log) {
        LoadLine l;
        for (const char* call : {"LoadGraph(", "LoadDivGraph(", "LoadSoundMem("}) {
            if (line.rfind(call, 0) == 0) l.call.assign(call, std::strlen(call) - 1);
        }
        if (l.call.empty()) continue;
        const size_t open = line.find('"');
        const size_t close = line.find('"', open + 1);
        if (open == std::string::npos || close == std::string::npos) continue;
        l.path = Cp932ToUtf8(line.substr(open + 1, close - open - 1));
        const std::string rest = line.substr(close + 1);
        for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end; ++it) {
            l.numbers.push_back(std::stol(it->str()));
        }
        loads.push_back(l);
    }
    return loads;
}

constexpr int kFrameLimit = 1000;
int g_framesRun = 0;

// Joypad states, one per frame, that walk the title: skip the splash, open the slot list and
// move in it, back, options with one volume step, back, then quit.
std::vector<int> TitleWalk()
{
    std::vector<int> frames;
    auto press = [&frames](int bits, int waitAfter) {
        frames.push_back(bits);
        frames.insert(frames.end(), waitAfter, 0);
    };
    press(PAD_INPUT_1, 70);     // splash skipped; the menu takes input after 60 frames
    press(PAD_INPUT_1, 5);      // load: the slot list
    press(PAD_INPUT_RIGHT, 5);  // slot 2
    press(PAD_INPUT_2, 5);      // back to the menu
    press(PAD_INPUT_DOWN, 5);   // options
    press(PAD_INPUT_1, 5);
    press(PAD_INPUT_RIGHT, 5);  // music volume 32 -> 33
    press(PAD_INPUT_2, 5);      // back, settings written
    press(PAD_INPUT_DOWN, 5);   // quit
    press(PAD_INPUT_1, 0);
    return frames;
}

// Everything a run loads must be listed, with the cut the game asks for. The replaceable
// portraits under CharaGraph/ are optional by design: the game falls back to its own pictures.
void ExpectListed(const std::vector<LoadLine>& loads)
{
    const std::map<std::string, Listed> listed = ReadListedFiles();
    ASSERT_FALSE(listed.empty());
    for (const LoadLine& l : loads) {
        if (l.path.rfind("CharaGraph/", 0) == 0) continue;
        auto it = listed.find(l.path);
        if (it == listed.end()) {
            ADD_FAILURE() << l.call << " of " << l.path << " is not in tools/content";
            continue;
        }
        if (l.call != "LoadDivGraph") continue;
        // (path, allNum, xNum, yNum, w, h, ...): the sheet must hold the cells at that size.
        ASSERT_GE(l.numbers.size(), 5u) << l.path;
        const Listed& s = it->second;
        EXPECT_EQ(l.numbers[1], s.cellsX) << l.path;
        EXPECT_EQ(l.numbers[2], s.cellsY) << l.path;
        EXPECT_LE(l.numbers[0], long(s.cellsX) * s.cellsY) << l.path;
        EXPECT_EQ(l.numbers[3], s.width / s.cellsX) << l.path;
        EXPECT_EQ(l.numbers[4], s.height / s.cellsY) << l.path;
    }
}

// A fresh installation with only the trial picture: the other loads fail harmlessly, and their
// paths are what these tests are after. Runs the game there with the joypad states given.
struct GameRun {
    int result = -1;
    std::vector<LoadLine> loads;
    std::vector<uint8_t> settings;  // save/sys.ngd afterwards
};

GameRun RunGame(const std::vector<int>& joypad, int frameLimit)
{
    GameRun run;
    TempDir dir;
    EXPECT_FALSE(dir.path().empty());
    KitTest_Reset();
    const fs::path trial = dir.path() / Cp932ToUtf8(ContentNames::kTrialPicture);
    fs::create_directories(trial.parent_path());
    const int picture = KitTest_MakePicture(8, 8, 0xFF808080u);
    EXPECT_EQ(KitTest_SavePng(picture, trial.c_str()), 0);
    DeleteGraph(picture);
    std::vector<uint8_t> settings(106, 0);
    const uint8_t defaults[] = {32, 16, 1, 80, 10, 1, 0};
    std::copy(std::begin(defaults), std::end(defaults), settings.begin());
    fs::create_directories(dir.path() / "save");
    std::ofstream(dir.path() / "save" / "sys.ngd", std::ios::binary)
        .write(reinterpret_cast<const char*>(settings.data()), std::streamsize(settings.size()));
    for (int slot = 1; slot <= 5; ++slot) {
        WriteText(dir.path() / "save" / ("save" + std::to_string(slot)) / "SHD01.ngd", std::string(21, '\0'));
    }
    {
        InFolder inGame(dir.path());
        KitTest_SetPacing(false);
        KitTest_QueueJoypad(joypad);
        WinMainTestHooks hooks;
        hooks.frameLimit = frameLimit;
        hooks.afterStartUp = [](CGameSystem& system) { system.screenEffect = 0; };
        hooks.afterFrame = [](CGameSystem&, int frame) {
            g_framesRun = frame;
            return true;
        };
        g_framesRun = 0;
        WinMain_SetTestHooks(hooks);
        KitTest_SetRecording(true);
        run.result = WinMain();
        KitTest_SetRecording(false);
        WinMain_SetTestHooks(WinMainTestHooks{});
        run.loads = LoadsOf(KitTest_TakeLog());
    }
    run.settings = ReadBytes(dir.path() / "save" / "sys.ngd");
    return run;
}

}  // namespace

TEST(GameContent, StartUpLoadsAreInTheManifest)
{
    const GameRun run = RunGame({}, 3);
    EXPECT_EQ(run.result, 0);
    ASSERT_FALSE(run.loads.empty());
    EXPECT_EQ(run.loads[0].call, "LoadGraph");
    EXPECT_EQ(run.loads[0].path, Cp932ToUtf8(ContentNames::kTrialPicture));
    ExpectListed(run.loads);
}

TEST(GameContent, TitleWalkLoadsAreInTheManifest)
{
    const GameRun run = RunGame(TitleWalk(), kFrameLimit);
    EXPECT_EQ(run.result, 0);
    EXPECT_LT(g_framesRun, kFrameLimit) << "the walk did not reach the quit entry";
    bool slotList = false, titleMusic = false;
    for (const LoadLine& l : run.loads) {
        slotList |= l.path == "img1/Title/Load01.png";
        titleMusic |= l.path == Cp932ToUtf8(ContentNames::BgmPath(1));
    }
    EXPECT_TRUE(slotList) << "the walk did not open the slot list";
    EXPECT_TRUE(titleMusic) << "the title music was not asked for";
    ASSERT_FALSE(run.settings.empty());
    EXPECT_EQ(run.settings[0], 33) << "the options step did not reach the settings file";
    ExpectListed(run.loads);

    // Each loaded picture is listed with a kind that suits how the title draws it; those that
    // carry words in the game carry them in the manifest.
    struct Expected {
        const char* path;
        PictureKind kind;
        bool words;
    };
    const Expected expected[] = {
        {"img1/Title/03.png", PictureKind::Backdrop, false},  {"img1/Title/02.png", PictureKind::Backdrop, false},
        {"img1/Title/11.png", PictureKind::Effect, false},    {"img1/Title/01.png", PictureKind::Caption, true},
        {"img1/Title/06.png", PictureKind::Panel, true},      {"img1/Title/07.png", PictureKind::Panel, true},
        {"img1/Title/08.png", PictureKind::Panel, true},      {"img1/Title/09.png", PictureKind::Panel, true},
        {"img1/Title/10.png", PictureKind::Panel, false},     {"img1/Town/AcsCircleL.png", PictureKind::Effect, false},
        {"img1/Town/Pc56_Other01.png", PictureKind::Panel, true}, {"img1/Town/Pc56_Other07.png", PictureKind::Panel, true},
        {"img1/Town/Pc56_Other12.png", PictureKind::Bar, true}, {"img1/Title/Load14.png", PictureKind::Panel, true},
    };
    const std::map<std::string, Listed> listed = ReadListedFiles();
    for (const Expected& e : expected) {
        bool loaded = false;
        for (const LoadLine& l : run.loads) loaded |= l.path == e.path;
        EXPECT_TRUE(loaded) << e.path << " was not loaded by the walk";
        auto it = listed.find(e.path);
        ASSERT_NE(it, listed.end()) << e.path;
        EXPECT_STREQ(KindName(it->second.kind), KindName(e.kind)) << e.path;
        EXPECT_EQ(!it->second.words.empty(), e.words) << e.path;
    }
}

// Plates that screens draw at a fixed place and then write lines of text on must reach past the
// last line, or the text runs over whatever lies under the plate (the battle's party panels under
// a spell's description).
TEST(GameContent, PlatesUnderTextReachPastTheirLastLine)
{
    struct Plate {
        const char* path;
        int x, y;           // where the screen draws it
        int right, bottom;  // the furthest text written on it
    };
    const Plate plates[] = {
        {"img1/System/NBase.png", 0, 492, 800, 576 + 16},  // a spell's name and four lines in battle
        {"img1/Menu/NBase0.png", 0, 492, 800, 576 + 16},   // an item's name and lines in the camp menu
    };
    const std::map<std::string, Listed> listed = ReadListedFiles();
    for (const Plate& p : plates) {
        auto it = listed.find(p.path);
        ASSERT_NE(it, listed.end()) << p.path;
        EXPECT_GE(p.x + it->second.width, p.right) << p.path;
        EXPECT_GE(p.y + it->second.height, p.bottom) << p.path;
    }
}
