// The marks' judge on frames drawn for the purpose: a gauge's fill, a ring or a chosen entry's
// light seen or unseen as a new game shows it, the share of a mark that must be seen, and the
// marks that are not judged (covered, at nothing's strength, empty, a row's own plate, fading).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/GlowPass.h"
#include "core/SettingRanges.h"
#include "tests/legibility/Judge.h"
#include "tests/legibility/Marks.h"
#include "tests/legibility/WordWatch.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using legibility::Finding;
using legibility::Frame;

class LegibilityMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.path().empty());
        KitTest_Reset();
        inTemp = std::make_unique<content_test::InFolder>(temp.path());
        system = std::make_unique<CGameSystem>();
        for (const SettingRange& r : kSettingRanges) (*system).*(r.setting) = r.initial;
        screens = MakeGlowScreens();
        legibility::StartWatching(nullptr);
    }
    void TearDown() override
    {
        legibility::StopWatching();
        KitTest_Reset();
        inTemp.reset();
    }
    // A picture of one colour, loaded from its game path as the game loads its own: the watch
    // knows a mark by that path.
    static int MarkPicture(const std::string& path, int w, int h, uint32_t argb)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const int made = KitTest_MakePicture(w, h, argb);
        EXPECT_EQ(KitTest_SavePng(made, path.c_str()), 0) << path;
        DeleteGraph(made);
        return LoadGraph(path.c_str(), 0);
    }
    // The screen effect at a new game's settings.
    void Effect() { GlowPass(*system, screens); }
    // Draws a frame, runs `effect` over it as the frame loop runs the screen effect (none: the
    // frame as drawn is seen) and judges its marks; the frame is kept in `kept`.
    std::vector<Finding> Judge(const std::function<void()>& draw, const std::function<void()>& effect,
                               const Frame* before = nullptr)
    {
        ClsDrawScreen();
        draw();
        kept = Frame();
        EXPECT_TRUE(legibility::TakeFrame(kept));
        std::vector<uint32_t> unmarkedSeen;
        if (effect) {
            const int drawn = MakeScreen(800, 600, 0);
            GetDrawScreenGraph(0, 0, 800, 600, drawn, 1);
            effect();
            legibility::SeeFrame(kept);
            legibility::SeeUnmarked(kept, drawn, effect, unmarkedSeen);
            DeleteGraph(drawn);
            // The screen is put back as the player sees it, for the shot taken after the look.
            const uint32_t* px = KitTest_ScreenPixels();
            int differ = 0;
            for (size_t i = 0; i < kept.seen.size(); ++i) differ += (px[i] & 0xFFFFFFu) != kept.seen[i];
            EXPECT_EQ(differ, 0) << "pixels not put back";
        } else {
            legibility::Unmarked(kept, unmarkedSeen);
        }
        std::vector<Finding> found;
        judged = legibility::JudgeMarks(kept, before, unmarkedSeen, "test", found);
        return found;
    }
    static std::string Kinds(const std::vector<Finding>& found)
    {
        std::string s;
        for (const Finding& f : found) s += std::string(s.empty() ? "" : " ") + legibility::KindName(f.kind);
        return s;
    }
    content_test::TempDir temp;
    std::unique_ptr<content_test::InFolder> inTemp;
    std::unique_ptr<CGameSystem> system;
    GlowScreens screens;
    Frame kept;
    int judged = 0;
};

// The colour difference is CIE76 in L*a*b*: black to white is 100, black to pure red 117.3 (red
// stands at 53.24, 80.09, 67.20); greys 30 and 31 over grey 20 stand on either side of the
// threshold, 4.94 and 5.44.
TEST_F(LegibilityMarks, ColourDifferenceIsTheDistanceInLab)
{
    struct Case {
        uint32_t a, b;
        double deltaE;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 100.00}, {0x000000, 0xFF0000, 117.33}, {0x141414, 0x1E1E1E, 4.94},
        {0x141414, 0x1F1F1F, 5.44},   {0x600A0A, 0x000000, 48.13},  {0x061C08, 0x14181E, 18.30},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(legibility::DeltaE(c.a, c.b), c.deltaE, 0.005) << std::hex << c.a << " " << c.b;
        EXPECT_NEAR(legibility::DeltaE(c.b, c.a), c.deltaE, 0.005);
    }
}

// A mark is judged on the frame a new game shows, the screen effect laid over it: its level step
// takes both the TP bar (061C08) and its strip (14181E) to black, though they differ by 18 as
// drawn; a dark red gauge on black stays red. A black ring added adds nothing, with the effect
// or without; a light one added over black is seen. Without the effect, a grey of 30 over 20 is
// under the threshold, 31 over it.
TEST_F(LegibilityMarks, SeenAsANewGameShowsIt)
{
    struct Case {
        const char* what;
        uint32_t ground;
        const char* path;
        uint32_t argb;
        int blend, strength;
        bool effect;
        const char* kinds;
    };
    const Case cases[] = {
        {"the TP bar on its strip, as seen", 0x14181E, "img1/Party/TPBar.png", 0xFF061C08, DX_BLENDMODE_NOBLEND, 0, true,
         "unseen"},
        {"the TP bar on its strip, as drawn", 0x14181E, "img1/Party/TPBar.png", 0xFF061C08, DX_BLENDMODE_NOBLEND, 0,
         false, ""},
        {"a dark red gauge on black, as seen", 0x000000, "img1/Party/HPBar1.png", 0xFF600A0A, DX_BLENDMODE_NOBLEND, 0,
         true, ""},
        {"a black ring added, as seen", 0x3C3C3C, "img1/Town/AcsCircleS.png", 0x28000000, DX_BLENDMODE_ADD, 255, true,
         "unseen"},
        {"a black ring added, as drawn", 0x3C3C3C, "img1/Town/AcsCircleS.png", 0x28000000, DX_BLENDMODE_ADD, 255, false,
         "unseen"},
        {"a light ring added, as seen", 0x000000, "img1/Town/AcsCircleS.png", 0xFF808080, DX_BLENDMODE_ADD, 255, true,
         ""},
        {"grey 30 over grey 20", 0x141414, "img1/System/Triangle.png", 0xFF1E1E1E, DX_BLENDMODE_NOBLEND, 0, false,
         "unseen"},
        {"grey 31 over grey 20", 0x141414, "img1/System/Triangle.png", 0xFF1F1F1F, DX_BLENDMODE_NOBLEND, 0, false, ""},
    };
    for (const Case& c : cases) {
        const int mark = MarkPicture(c.path, 8, 11, c.argb);
        const auto found = Judge(
            [&] {
                DrawBox(0, 0, 800, 600, c.ground, 1);
                SetDrawBlendMode(c.blend, c.strength);
                DrawExtendGraph(100, 100, 200, 111, mark, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            },
            c.effect ? std::function<void()>([this] { Effect(); }) : nullptr);
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
        EXPECT_EQ(judged, 1) << c.what;
        if (found.empty()) continue;
        EXPECT_EQ(found[0].picturesKey.rfind(std::string(c.path) + " (", 0), 0u) << c.what;
        EXPECT_EQ(found[0].screen, "test");
        EXPECT_EQ(found[0].measure, 0.0) << c.what;
        EXPECT_GT(found[0].cropW, 0) << c.what;
    }
}

// Visible takes more than half of what the mark drew and still shows: an "effect" that blacks
// out the columns left of a cut leaves 5 of a grey bar's 10 columns (unseen) or 6 (seen).
TEST_F(LegibilityMarks, MoreThanHalfOfItMustBeSeen)
{
    for (const int cut : {105, 104}) {
        const int bar = MarkPicture("img1/Battle/ActBar.png", 10, 4, 0xFF808080);
        const auto found = Judge([&] { DrawGraph(100, 100, bar, 1); }, [cut] { DrawBox(0, 0, cut, 600, 0, 1); });
        EXPECT_EQ(Kinds(found), cut == 105 ? "unseen" : "") << "cut at " << cut;
        if (!found.empty()) {
            EXPECT_DOUBLE_EQ(found[0].measure, 0.5);
        }
    }
}

// What a mark shows is what is left of it at the end of the frame: a plate drawn over it hides it
// and it is not judged, and so does a veil, lights added over the veil or not; a light added over
// it since stays over the frame without it, so a dim one leaves it seen and a white one, which
// turns it and its ground alike to white, unseen. A mark
// drawn at nothing's strength, a gauge filled to nothing, a gauge's black copy (its empty base),
// a picture that marks nothing (a list plate, the large ring turning behind the screens) and a
// selection bar drawn opaque (a row's own plate) are not judged; the same bar added over the
// chosen row is.
TEST_F(LegibilityMarks, OnlyWhatIsLeftOfAMarkIsJudged)
{
    struct Case {
        const char* what;
        const char* path;
        int blend, strength, bright;
        int width;           // of the draw
        uint32_t overColour;  // drawn over the mark after it: none when 0
        int overBlend;
        bool veiled;  // a veil laid over the screen between the mark and that
        int judged;
        const char* kinds;
    };
    const Case cases[] = {
        {"covered by a plate", "img1/Party/TPBar.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0x202020, DX_BLENDMODE_NOBLEND,
         false, 0, ""},
        {"a ring covered by a plate", "img1/Town/AcsCircleS.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0x202020,
         DX_BLENDMODE_NOBLEND, false, 1, "unseen"},
        {"a ring behind a veil", "img1/Town/AcsCircleS.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0x202020,
         DX_BLENDMODE_NOBLEND, true, 0, ""},
        {"under a dim light", "img1/Party/TPBar.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0x202020, DX_BLENDMODE_ADD, false,
         1, ""},
        {"under a white light", "img1/Party/TPBar.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0xFFFFFF, DX_BLENDMODE_ADD,
         false, 1, "unseen"},
        {"under a veil and a dim light", "img1/Party/TPBar.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0x202020,
         DX_BLENDMODE_ADD, true, 0, ""},
        {"the title's band multiplied", "img1/Title/10.png", DX_BLENDMODE_MUL, 128, 255, 100, 0, 0, false, 0, ""},
        {"the title's cursor bar", "img1/Title/10.png", DX_BLENDMODE_ALPHA, 200, 255, 100, 0, 0, false, 1, ""},
        {"an options row", "img1/Menu/NBase2.png", DX_BLENDMODE_ALPHA, 200, 255, 100, 0, 0, false, 0, ""},
        {"an options row's light", "img1/Menu/NBase2.png", DX_BLENDMODE_ADD, 160, 255, 100, 0, 0, false, 1, ""},
        {"at nothing's strength", "img1/Party/PBaseHalfSel.png", DX_BLENDMODE_ADD, 0, 255, 100, 0, 0, false, 0, ""},
        {"filled to nothing", "img1/Battle/HPBar.png", DX_BLENDMODE_NOBLEND, 0, 255, 0, 0, 0, false, 0, ""},
        {"its black copy", "img1/Battle/HPBar.png", DX_BLENDMODE_NOBLEND, 0, 0, 100, 0, 0, false, 0, ""},
        {"a list plate", "img1/Party/PBase1.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0, 0, false, 0, ""},
        {"a row's bar", "img1/System/ChoiceBar_L3.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0, 0, false, 0, ""},
        {"a row's bar added", "img1/System/ChoiceBar_L3.png", DX_BLENDMODE_ADD, 255, 255, 100, 0, 0, false, 1, ""},
        {"the large ring", "img1/Town/AcsCircleL.png", DX_BLENDMODE_NOBLEND, 0, 255, 100, 0, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        const int mark = MarkPicture(c.path, 8, 11, 0xFF808080);
        const auto found = Judge(
            [&] {
                SetDrawBlendMode(c.blend, c.strength);
                SetDrawBright(c.bright, c.bright, c.bright);
                DrawExtendGraph(100, 100, 100 + c.width, 111, mark, 1);
                SetDrawBright(255, 255, 255);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                if (c.veiled) {
                    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
                    DrawBox(0, 0, 800, 600, 0, 1);
                }
                if (c.overColour == 0) return;
                // A made picture, not a box: a box light added is a mark of its own.
                const int over = KitTest_MakePicture(120, 30, 0xFF000000u | c.overColour);
                SetDrawBlendMode(c.overBlend, 255);
                DrawGraph(90, 90, over, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                DeleteGraph(over);
            },
            nullptr);
        EXPECT_EQ(judged, c.judged) << c.what;
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
    }
}

// A box is a cursor drawn as its outline alone, or a light added over the chosen entry; a box
// filled without a blend is a plate, and a light added over most of the screen a flash.
TEST_F(LegibilityMarks, CursorBoxesAreMarks)
{
    struct Case {
        const char* what;
        uint32_t colour;
        int fill, blend;
        int x1, y1;  // the box from 100, 100 to here
        int judged;
        const char* kinds;
    };
    const Case cases[] = {
        {"a red frame", 0xFF0000, 0, DX_BLENDMODE_NOBLEND, 400, 121, 1, ""},
        {"a frame as dark as the ground", 0x141414, 0, DX_BLENDMODE_NOBLEND, 400, 121, 1, "unseen"},
        {"a plate", 0x808080, 1, DX_BLENDMODE_NOBLEND, 400, 121, 0, ""},
        {"a column's light", 0x804000, 1, DX_BLENDMODE_ADD, 158, 600, 1, ""},
        {"a flash", 0x804000, 1, DX_BLENDMODE_ADD, 800, 600, 0, ""},
    };
    for (const Case& c : cases) {
        const auto found = Judge(
            [&] {
                DrawBox(0, 0, 800, 600, 0x101010, 1);
                SetDrawBlendMode(c.blend, 160);
                DrawBox(c.x1 == 800 ? 0 : 100, c.x1 == 800 ? 0 : 100, c.x1, c.y1, c.colour, c.fill);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            },
            nullptr);
        EXPECT_EQ(judged, c.judged) << c.what;
        EXPECT_EQ(Kinds(found), c.kinds) << c.what << (found.empty() ? "" : ": " + found[0].detail);
    }
}

// A mark unseen on the settled frame that changes from the frame before (a pulse, a turn, a fade)
// is judged over the frames of its cycle: it must be seen on more than half of those it shows in.
// One unseen and drawn alike the frame before is a finding at once.
TEST_F(LegibilityMarks, APulseIsJudgedOverItsCycle)
{
    const int ring = MarkPicture("img1/Town/AcsCircleS.png", 16, 16, 0xFF808080);
    const auto Draw = [ring](int strength) {
        return [ring, strength] {
            DrawBox(0, 0, 800, 600, 0x3C3C3C, 1);
            if (strength < 0) return;
            SetDrawBlendMode(DX_BLENDMODE_ADD, strength);
            DrawRotaGraph(300, 300, 1.0, 0.0, ring, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        };
    };
    struct Case {
        int before;  // the ring's strength in the frame before (the settled frame's is 8: unseen); -1 no ring
        std::vector<int> later;  // the frames of the cycle
        const char* kinds;
        const char* detail;
    };
    const Case cases[] = {
        {8, {255, 255, 255}, "unseen", "change no pixel by delta E 5"},
        {20, {255, 255, 255}, "", ""},
        {20, {255, 255, 8}, "unseen", "seen on 2 of 4 frames of its cycle"},
        {20, {255, 8, 8}, "unseen", "seen on 1 of 4 frames of its cycle"},
        {-1, {255, 0, 255}, "", ""},
    };
    for (const Case& c : cases) {
        Judge(Draw(c.before), nullptr);
        const Frame before = kept;
        legibility::MarkJudge judge;
        const auto frameOf = [this](const std::function<void()>& draw, std::vector<uint32_t>& unmarked) {
            ClsDrawScreen();
            draw();
            kept = Frame();
            EXPECT_TRUE(legibility::TakeFrame(kept));
            legibility::Unmarked(kept, unmarked);
        };
        std::vector<uint32_t> unmarked;
        frameOf(Draw(8), unmarked);
        EXPECT_EQ(judge.First(kept, &before, unmarked, "test"), 1) << "before " << c.before;
        for (const int strength : c.later) {
            frameOf(Draw(strength), unmarked);
            judge.Next(kept, unmarked);
        }
        std::vector<Finding> found;
        judge.Finish(found);
        EXPECT_EQ(Kinds(found), c.kinds) << "before " << c.before;
        if (!found.empty()) {
            EXPECT_NE(found[0].detail.find(c.detail), std::string::npos) << found[0].detail;
        }
    }
    // An arrow that adds nothing, and a light drawn again growing over itself at the same place:
    // the light's two copies are one mark, seen; the arrow apart, unseen.
    const int arrow = MarkPicture("img1/System/Triangle.png", 16, 16, 0x28000000);
    const int light = MarkPicture("img1/Party/PBaseHalfSel.png", 40, 10, 0xFF3A3224);
    const auto found = Judge(
        [&] {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawRotaGraph(300, 300, 1.0, 0.0, arrow, 1);
            DrawRotaGraph(300, 300, 1.0, 0.0, light, 1);
            DrawRotaGraph(300, 300, 1.2, 0.0, light, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        },
        nullptr);
    EXPECT_EQ(judged, 2) << "the arrow and the light";
    ASSERT_EQ(Kinds(found), "unseen");
    EXPECT_EQ(found[0].picturesKey, "img1/System/Triangle.png (added 255, brightness FFFFFF)");
}

}  // namespace
