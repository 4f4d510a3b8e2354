// A headless run of the game through the title's menus: every picture and sound it loads must be
// listed in the content manifest, with the size and cut the game asks for.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

#include "ContentTestHelpers.h"
#include "Kit.h"
#include "KitTest.h"
#include "core/ContentNames.h"
#include "core/WinMain.h"

using namespace content_test;

namespace {

struct Load {
    std::string call;  // LoadGraph, LoadDivGraph or LoadSoundMem
    std::string path;  // UTF-8
    std::vector<long> numbers;  // the integer arguments after the path
};

std::vector<Load> LoadsOf(const std::vector<std::string>& log)
{
    std::vector<Load> loads;
    static const std::regex number(R"(-?\d+)");
    for (const std::string& line : log) {
        Load l;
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

}  // namespace

TEST(GameContent, EveryFileTheTitleLoadsIsInTheManifest)
{
    const std::map<std::string, Listed> listed = ReadListedFiles();
    ASSERT_FALSE(listed.empty());

    // A fresh installation with only the trial picture: the other loads fail harmlessly, and
    // their paths are what this test is after.
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    KitTest_Reset();
    const fs::path trial = dir.path() / Cp932ToUtf8(ContentNames::kTrialPicture);
    fs::create_directories(trial.parent_path());
    const int picture = KitTest_MakePicture(8, 8, 0xFF808080u);
    ASSERT_EQ(KitTest_SavePng(picture, trial.c_str()), 0);
    DeleteGraph(picture);
    std::vector<uint8_t> settings(106, 0);
    const uint8_t defaults[] = {32, 16, 1, 80, 10, 1, 0};
    std::copy(std::begin(defaults), std::end(defaults), settings.begin());
    fs::create_directories(dir.path() / "save");
    std::ofstream(dir.path() / "save" / "sys.ngd", std::ios::binary)
        .write(reinterpret_cast<const char*>(settings.data()), std::streamsize(settings.size()));
    for (int slot = 1; slot <= 5; ++slot) {
        const fs::path header = dir.path() / "save" / ("save" + std::to_string(slot)) / "SHD01.ngd";
        WriteText(header, std::string(21, '\0'));
    }

    std::vector<Load> loads;
    int result = -1;
    {
        InFolder inGame(dir.path());
        KitTest_SetPacing(false);
        KitTest_QueueJoypad(TitleWalk());
        KitTest_SetRecording(true);
        alarm(300);  // a title that never quits fails here instead of hanging the suite
        result = WinMain();
        alarm(0);
        KitTest_SetRecording(false);
        loads = LoadsOf(KitTest_TakeLog());
    }

    EXPECT_EQ(result, 0);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads[0].call, "LoadGraph");
    EXPECT_EQ(loads[0].path, Cp932ToUtf8(ContentNames::kTrialPicture));
    // The walk reached the slot list, the music and the options screen.
    bool slotList = false, titleMusic = false;
    for (const Load& l : loads) {
        slotList |= l.path == "img1/Title/Load01.png";
        titleMusic |= l.path == Cp932ToUtf8(ContentNames::BgmPath(1));
    }
    EXPECT_TRUE(slotList);
    EXPECT_TRUE(titleMusic);
    EXPECT_EQ(ReadBytes(dir.path() / "save" / "sys.ngd").at(0), 33);

    for (const Load& l : loads) {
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
