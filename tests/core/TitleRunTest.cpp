// A headless run of the real loop through the title: splash skipped, down to the options and
// back, with screenshots of the options and of the menu it returns to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CTitleScene.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

struct TitleRun {
    static inline std::string optionsShot;
    static inline std::string menuShot;
    static inline bool sawOptions = false;
    static inline bool backInMenu = false;
    static inline int menuCursorBack = -1;

    // The glow is costly under the sanitizers: it runs only on the frames that are shot.
    static void Script(CGameSystem& system, int)
    {
        const CTitleScene& title = *system.title;
        const int t = system.sceneTimer;
        system.screenEffect = (title.titleState == 30 && t == 24) || (backInMenu && t == 70) ? 1 : 0;
    }
    static bool Shoot(CGameSystem& system, int)
    {
        const CTitleScene& title = *system.title;
        if (title.titleState == 30) {
            sawOptions = true;
            if (system.sceneTimer == 24) KitTest_SavePng(DX_SCREEN_BACK, optionsShot.c_str());
        }
        if (sawOptions && title.titleState == 1) {
            backInMenu = true;
            menuCursorBack = title.menuCursor;
            if (system.sceneTimer == 70) {
                KitTest_SavePng(DX_SCREEN_BACK, menuShot.c_str());
                return false;
            }
        }
        return true;
    }
};

TEST(TitleRun, FromStartUpThroughTheSplashToTheOptionsAndBack)
{
    coretest::ScopedGameDir dir;
    // The core's placeholder content when its generator is built: the title needs no other
    // manifest.
    const std::string generator = dir.startDir() + "/../gen_content";
    const char* source = getenv("DUSK_SOURCE_DIR");
    bool generated = false;
    if (source != nullptr && std::filesystem::exists(generator)) {
        std::filesystem::create_directories("manifest");
        std::filesystem::copy_file(std::string(source) + "/tools/content/core.txt", "manifest/core.txt");
        generated = content_test::RunProgram({generator, "manifest", dir.path()}) == 0;
    }
    EXPECT_TRUE(generated || source == nullptr || !std::filesystem::exists(generator));
    if (!generated) dir.WriteTrialPicture();
    dir.MakeDirs("save");

    TitleRun::optionsShot = dir.startDir() + "/title_options.png";
    TitleRun::menuShot = dir.startDir() + "/title_menu.png";
    std::filesystem::remove(TitleRun::optionsShot);
    std::filesystem::remove(TitleRun::menuShot);
    TitleRun::sawOptions = false;
    TitleRun::backInMenu = false;
    TitleRun::menuCursorBack = -1;

    std::vector<int> pad;
    auto press = [&pad](int bits, int waitAfter) {
        pad.push_back(bits);
        pad.insert(pad.end(), waitAfter, 0);
    };
    press(PAD_INPUT_1, 61);    // skips the splash; the menu takes input from its 60th frame
    press(PAD_INPUT_DOWN, 5);  // load -> options
    press(PAD_INPUT_1, 30);
    press(PAD_INPUT_2, 1);     // back, the settings written
    KitTest_QueueJoypad(pad);
    KitTest_SeedRand(7);

    WinMainTestHooks hooks;
    hooks.frameLimit = 400;
    hooks.beforeScene = TitleRun::Script;
    hooks.afterFrame = TitleRun::Shoot;
    EXPECT_EQ(coretest::RunGame(hooks), 0);

    EXPECT_TRUE(TitleRun::sawOptions);
    EXPECT_TRUE(TitleRun::backInMenu);
    EXPECT_EQ(TitleRun::menuCursorBack, 2);
    EXPECT_TRUE(std::filesystem::exists(TitleRun::optionsShot));
    ASSERT_TRUE(std::filesystem::exists(TitleRun::menuShot));
    EXPECT_TRUE(std::filesystem::exists("save/sys.ngd"));
}

}  // namespace
