// The battle screen read back from the kit's log: hit popups and captions, the skill caption,
// status icons, enemy plates and the game-over screen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "tests/battle/ScreenWorld.h"
#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Call;
using partytest::Contains;
using partytest::DrawsOf;
using partytest::Only;
using partytest::Recorded;
using partytest::World;
using partytest::kDigitsM;

namespace {

// SetUp stores base + index in the battle's picture arrays, so a handle read from the log tells
// which picture was drawn, for example kBuffIcons + 13 is buff cell 13.
constexpr int kBuffIcons = 4000;     // + cell
constexpr int kElementIcons = 4100;  // + element
constexpr int kOther = 4200;         // + caption picture
constexpr int kGameOver = 4300;      // + picture

class ScreenUnit : public CUnit {
public:
    // A level-7 unit at full HP, 500 of 500, with shadow scale 100 and the given name.
    ScreenUnit(CBattleManager* owner, int id, int slot_, const char* text)
    {
        battle = owner;
        unitId = id;
        slot = slot_;
        // The side follows the slot alone: slots from kFirstEnemySlot on are side 1, the rest side
        // 0.
        side = slot_ >= kFirstEnemySlot ? 1 : 0;
        level = 7;
        stats[StatMaxHp] = 500;
        hp = 500;
        shadowScale = 100;
        SetName(text);
    }
};

class BattleScreenTest : public ::testing::Test {
public:
    std::unique_ptr<World> world;
    std::unique_ptr<CBattleManager> battle;

    void SetUp() override
    {
        world = std::make_unique<World>(true);
        battle = MakeBattleIn(*world);
        // Fills the first 19, 8, 3 and 5 entries of the four picture arrays. The play and scene
        // timers are zeroed so pulses and fades start from known values.
        for (int k = 0; k < 19; k++) battle->buffIconImages[k] = kBuffIcons + k;
        for (int k = 0; k < 8; k++) battle->elementIconImages[k] = kElementIcons + k;
        for (int k = 0; k < 3; k++) battle->otherImages[k] = kOther + k;
        for (int k = 0; k < 5; k++) battle->gameOverImages[k] = kGameOver + k;
        world->system->playTime = 0;
        world->system->playFrame = 0;
        world->system->sceneTimer = 0;
    }

    void TearDown() override
    {
        // MakeBattleIn builds the battle inside the world, so the battle is released before the
        // world.
        battle.reset();
        world.reset();
    }

    CUnit* Put(int slot, const char* name = "Unit")
    {
        // Deletes whatever the slot held. Party slots get id 1 + slot, and enemy slots all get id
        // 101.
        DeleteUnit(battle->units[slot]);
        battle->units[slot] = new ScreenUnit(battle.get(), slot < kFirstEnemySlot ? 1 + slot : 101, slot, name);
        return battle->units[slot];
    }

    CSpell* UseSkill(int power, const char* name = "Skill")
    {
        // Replaces the current skill. Tests vary only its power and name, plus the fields they set
        // afterwards.
        DeleteSpell(battle->currentSkill);
        CSpell* s = new CSpell();
        s->BindToBattle(battle.get(), 99999, 1, name);
        s->power = power;
        battle->currentSkill = s;
        return s;
    }
};

// The blend strengths set during a log, in order.
std::vector<long long> AlphaStrengths(const std::vector<std::string>& log)
{
    std::vector<long long> out;
    for (const std::string& line : Only(log, {"SetDrawBlendMode"})) {
        std::vector<long long> a = ArgsOf(line);
        // Only two-argument alpha-mode calls are kept, so additive blends and other modes in the
        // same log are skipped.
        if (a.size() == 2 && a[0] == DX_BLENDMODE_ALPHA) out.push_back(a[1]);
    }
    return out;
}

TEST_F(BattleScreenTest, HitPopupsRunForSixtyFrames)
{
    UseSkill(100);
    const struct {
        int f;
        int state;
    } cases[] = {{0, 1}, {30, 1}, {59, 1}, {60, 2}, {75, 2}};
    // Frames 0 to 59 return 1, and frames from 60 on return 2.
    for (const auto& c : cases) EXPECT_EQ(DrawBattleHitPopups(*battle, c.f), c.state) << "f " << c.f;
}

TEST_F(BattleScreenTest, FrontSlotPopupSlidesInAndDriftsOut)
{
    UseSkill(100);
    battle->hitFlags[1] = 1;
    battle->pendingHp[1] = 42;
    // Slot 1's number stands at (222, 506); two digits 15 pixels apart, drawn four times.
    const struct {
        int f;
        long long alpha;
        int x;
    } cases[] = {{0, 0, 198}, {3, 40, 210}, {6, 80, 222}, {7, 255, 222}, {54, 255, 222}, {55, 58, 226}, {59, 5, 242}};
    for (const auto& c : cases) {
        // Recorded gives the kit calls made inside the lambda as strings, which Only, DrawsOf and
        // ArgsOf then filter and parse.
        auto log = Recorded([&] { DrawBattleHitPopups(*battle, c.f); });
        std::vector<long long> alphas = AlphaStrengths(log);
        ASSERT_FALSE(alphas.empty()) << "f " << c.f;
        EXPECT_EQ(alphas.front(), c.alpha) << "f " << c.f;
        std::vector<std::string> digits = DrawsOf(log, kDigitsM, kDigitsM + 14);
        // A digit's handle is kDigitsM + the digit, so the number 42 draws kDigitsM + 4 and then
        // kDigitsM + 2.
        ASSERT_EQ(digits.size(), 8u) << "f " << c.f;
        EXPECT_EQ(digits[0], Call("DrawGraph", {c.x, 506, kDigitsM + 4, 1})) << "f " << c.f;
        EXPECT_EQ(digits[1], Call("DrawGraph", {c.x + 15, 506, kDigitsM + 2, 1})) << "f " << c.f;
    }
}

TEST_F(BattleScreenTest, PopupColourTellsHealingWeakAndResistedHits)
{
    UseSkill(100);
    const struct {
        int64_t change;
        int mark;
        std::string bright;
    } cases[] = {
        {-30, 0, Call("SetDrawBright", {200, 255, 75})},   {30, 1, Call("SetDrawBright", {255, 70, 70})},
        {30, 9, Call("SetDrawBright", {255, 70, 70})},     {30, 10, Call("SetDrawBright", {100, 200, 255})},
        {30, 0, Call("SetDrawBright", {255, 200, 200})},   {30, -1, Call("SetDrawBright", {255, 200, 200})},
    };
    // Each case sets the first brightness call. Healing (a negative change) gives yellow-green. A
    // positive hit gives red with mark 1 or 9, blue with mark 10, and pale red with mark 0 or -1.
    // The first digit is 3 for both 30 and -30.
    for (const auto& c : cases) {
        battle->hitFlags[13] = 1;
        battle->pendingHp[13] = c.change;
        battle->elementMarks[13] = c.mark;
        auto log = Recorded([&] { DrawBattleHitPopups(*battle, 20); });
        std::vector<std::string> brights = Only(log, {"SetDrawBright"});
        ASSERT_FALSE(brights.empty());
        EXPECT_EQ(brights.front(), c.bright) << c.change << " mark " << c.mark;
        // Healing shows its amount without a sign, at slot 13's place (400, 376).
        EXPECT_EQ(DrawsOf(log, kDigitsM, kDigitsM + 14).front(), Call("DrawGraph", {400, 376, kDigitsM + 3, 1}));
    }
    // A hit of 0 keeps white and shows the single digit 0.
    battle->pendingHp[13] = 0;
    auto log = Recorded([&] { DrawBattleHitPopups(*battle, 20); });
    EXPECT_EQ(Only(log, {"SetDrawBright"}).front(), Call("SetDrawBright", {255, 255, 255}));
    // Four digit draws: the single digit 0, drawn four times like every popup number.
    EXPECT_EQ(DrawsOf(log, kDigitsM, kDigitsM + 14).size(), 4u);
}

TEST_F(BattleScreenTest, PowerZeroSkillShowsMissButNoNumber)
{
    // With power 0, slot 0's hit draws no digits even though pendingHp is 25; only slot 12's miss
    // (hitFlags -1) produces text.
    UseSkill(0);
    battle->hitFlags[0] = 1;
    battle->pendingHp[0] = 25;
    battle->hitFlags[12] = -1;
    auto log = Recorded([&] { DrawBattleHitPopups(*battle, 20); });
    EXPECT_TRUE(DrawsOf(log, kDigitsM, kDigitsM + 14).empty());
    std::vector<std::string> texts = Only(log, {"DrawFormatStringToHandle"});
    ASSERT_EQ(texts.size(), 1u);
    // Slot 12's miss at (150, 376), greyed by the brightness before it.
    EXPECT_NE(texts[0].find("DrawFormatStringToHandle(150, 376,"), std::string::npos);
    EXPECT_NE(texts[0].find("\"MISS!\""), std::string::npos);
    EXPECT_TRUE(Contains(log, Call("SetDrawBright", {150, 150, 150})));
    // A reserve slot's popup is drawn off the screen.
    battle->hitFlags[12] = 0;
    battle->hitFlags[5] = -1;
    log = Recorded([&] { DrawBattleHitPopups(*battle, 20); });
    EXPECT_NE(Only(log, {"DrawFormatStringToHandle"}).at(0).find("(-100, -10,"), std::string::npos);
}

TEST_F(BattleScreenTest, StatusCaptionsStackUpwardInTheirColours)
{
    UseSkill(0);
    battle->hitFlags[13] = 1;
    battle->landedStatus[13][0] = 30;    // poisoned
    battle->landedStatus[13][8] = 5;     // no caption, takes no place
    battle->landedStatus[13][11] = -20;  // defence lowered
    battle->landedStatus[13][40] = 9;    // no caption
    battle->hitFlags[2] = 1;
    battle->landedStatus[2][1] = -1;   // paralysis cured
    battle->landedStatus[2][16] = 10;  // evasion raised
    // Captions come out slot by slot, slot 2 first. Within a slot each caption stands 16 pixels
    // above the previous one (490 then 474, 360 then 344), slot 2's column is at x 404 and slot
    // 13's at x 400. Entries 8 and 40 take no step, so the defence caption follows poison
    // directly.
    auto log = Recorded([&] { DrawStatusCaptions(*battle, 0); });
    std::vector<std::string> lines = Only(log, {"DrawFormatStringToHandle"});
    ASSERT_EQ(lines.size(), 4u);
    auto expect = [&](size_t i, int x, int y, int r, int g, int b, const std::string& text) {
        std::string head = "DrawFormatStringToHandle(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                           std::to_string(GetColor(r, g, b)) + ",";
        // rfind(head, 0) == 0 checks that the logged call begins with that position and the colour
        // GetColor gives.
        EXPECT_EQ(lines[i].rfind(head, 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find("\"" + text + "\""), std::string::npos) << lines[i];
    };
    expect(0, 404, 490, 255, 175, 175, "麻痺回復");
    expect(1, 404, 474, 175, 255, 255, "回避上昇");
    expect(2, 400, 360, 200, 120, 200, "猛毒");
    expect(3, 400, 344, 255, 150, 150, "防御低下");
    // A missed slot gets no captions.
    battle->hitFlags[13] = -1;
    battle->hitFlags[2] = 0;
    log = Recorded([&] { DrawStatusCaptions(*battle, 0); });
    EXPECT_TRUE(Only(log, {"DrawFormatStringToHandle"}).empty());
}

TEST_F(BattleScreenTest, SkillCaptionFadesInAndOut)
{
    CSpell* skill = UseSkill(100, "Flare");
    skill->impactFrame = 25;  // E = 65
    Put(0, "Aria");
    battle->actorSlot = 0;
    // Strength of the panel layer (A) and of the name layer (B) by timer.
    const struct {
        int t;
        long long a;
        long long b;
    } cases[] = {{0, 0, -150}, {5, 150, 0}, {9, 270, 120}, {14, 255, 270}, {64, 255, 255},
                 {65, 255, 255}, {66, 240, 240}, {82, 0, 0}};
    // A rises 30 a frame from t 0 (150 at t 5) and B runs 150 behind. Rising values are not cut at
    // 255: A reads 270 at t 9 and B reads 270 at t 14. Both stand at 255 at t 64 and 65, then lose
    // 15 a frame: t 66 gives 240 and t 82 gives 255 - 17 × 15 = 0.
    for (const auto& c : cases) {
        auto log = Recorded([&] { DrawSkillCaption(*battle, c.t); });
        std::vector<long long> alphas = AlphaStrengths(log);
        ASSERT_EQ(alphas.size(), 2u) << "t " << c.t;
        EXPECT_EQ(alphas[0], c.a) << "t " << c.t;
        EXPECT_EQ(alphas[1], c.b) << "t " << c.t;
    }
    // The actor's name slides from x 70 to 40 over ten frames, the skill's from 95 to 50.
    const struct {
        int t;
        int actorX;
        int skillX;
    } slides[] = {{0, 70, 95}, {5, 55, 80}, {10, 40, 65}, {15, 40, 50}, {40, 40, 50}};
    for (const auto& s : slides) {
        auto log = Recorded([&] { DrawSkillCaption(*battle, s.t); });
        std::vector<std::string> texts = Only(log, {"DrawFormatStringToHandle"});
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].rfind("DrawFormatStringToHandle(" + std::to_string(s.actorX) + ", 49,", 0), 0u);
        EXPECT_EQ(texts[1].rfind("DrawFormatStringToHandle(" + std::to_string(s.skillX) + ", 77,", 0), 0u);
    }
}

TEST_F(BattleScreenTest, ElementIconsFollowTheSkillName)
{
    CSpell* skill = UseSkill(100, "Flare");
    skill->impactFrame = 25;
    battle->actorSlot = -1;
    skill->elements[0] = 1;  // fire
    skill->elements[6] = 1;  // nether
    skill->elements[8] = 1;  // none: no icon
    // The icons' x depends on the name's drawn width, so the test measures the name with the same
    // call.
    int width = GetDrawFormatStringWidth("%s", "Flare");
    auto log = Recorded([&] { DrawSkillCaption(*battle, 30); });
    std::vector<std::string> icons = DrawsOf(log, kElementIcons, kElementIcons + 7);
    ASSERT_EQ(icons.size(), 2u);
    // The icons start at x 50 plus the name's width and step 12 pixels in element order, all at y
    // 70.
    EXPECT_EQ(icons[0], Call("DrawGraph", {50 + width, 70, kElementIcons + 0, 1}));
    EXPECT_EQ(icons[1], Call("DrawGraph", {62 + width, 70, kElementIcons + 6, 1}));
    // Without an actor there is no actor panel and no actor name.
    EXPECT_TRUE(DrawsOf(log, kOther + 2, kOther + 2).empty());
    EXPECT_EQ(Only(log, {"DrawFormatStringToHandle"}).size(), 1u);
    // A skill with no element shows its name alone.
    for (int32_t& e : skill->elements) e = 0;
    log = Recorded([&] { DrawSkillCaption(*battle, 30); });
    EXPECT_TRUE(DrawsOf(log, kElementIcons, kElementIcons + 7).empty());
}

TEST_F(BattleScreenTest, PartyStatusIconsRunLeftward)
{
    CUnit* u = Put(0);
    u->status[0].value = 10;   // poison: cell 0
    u->status[10].value = 20;  // raised attack: cell 13
    world->system->playFrame = 30;
    auto log = Recorded([&] { DrawStatusIcons(*battle, 171, 489, 0); });
    std::vector<std::string> icons = DrawsOf(log, kBuffIcons, kBuffIcons + 18);
    ASSERT_EQ(icons.size(), 3u);
    // On play frame 30 the first place, x 171, holds cell 13. Poison's cell 0 stands one 14-pixel
    // step to the left, at 157.
    EXPECT_EQ(icons[0], Call("DrawGraph", {171, 489, kBuffIcons + 13, 1}));
    EXPECT_EQ(icons[1], Call("DrawGraph", {171, 489, kBuffIcons + 13, 1}));  // again, added
    EXPECT_EQ(icons[2], Call("DrawGraph", {157, 489, kBuffIcons + 0, 1}));
    EXPECT_TRUE(Contains(log, Call("SetDrawBlendMode", {DX_BLENDMODE_ADD, 120})));
    EXPECT_TRUE(Contains(log, Call("SetDrawBright", {195, 195, 195})));  // the ailment's pulse
}

TEST_F(BattleScreenTest, EnemyStatusIconsRunRightwardAndSkipEmptyEntries)
{
    CUnit* u = Put(14);
    u->status[16].value = -10;  // lowered evasion: cell 13
    u->status[8].value = 99;    // no icon, no place
    u->status[12].value = 0;
    u->status[5].value = 3;  // silence: cell 5
    // Enemy icons step 14 pixels rightward from x 602, and status 12, whose value is 0, is skipped
    // like an unset entry.
    auto log = Recorded([&] { DrawStatusIcons(*battle, 602, 388, 14); });
    std::vector<std::string> icons = DrawsOf(log, kBuffIcons, kBuffIcons + 18);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0], Call("DrawGraph", {602, 388, kBuffIcons + 13, 1}));
    EXPECT_EQ(icons[1], Call("DrawGraph", {616, 388, kBuffIcons + 5, 1}));
}

TEST_F(BattleScreenTest, RaisedEvasionHasNoCellButKeepsItsPlace)
{
    CUnit* u = Put(1);
    u->status[16].value = 15;
    u->status[2].value = 1;  // heaviness: cell 2
    // Raised evasion takes the first place at x 353 without drawing anything, so heaviness lands
    // one 14-pixel step to the left, at 339.
    auto log = Recorded([&] { DrawStatusIcons(*battle, 353, 489, 1); });
    std::vector<std::string> graphs = Only(log, {"DrawGraph"});
    ASSERT_EQ(graphs.size(), 1u);
    EXPECT_EQ(graphs[0], Call("DrawGraph", {339, 489, kBuffIcons + 2, 1}));
}

TEST_F(BattleScreenTest, EnemyPlateFillsItsBars)
{
    CUnit* u = Put(13, "Slime");
    // Plain 100-by-8 white pictures for both bars, so the fill geometry can be read from the log
    // alone.
    battle->hpBarImage = KitTest_MakePicture(100, 8, 0xFFFFFFFF);
    battle->actBarImage = KitTest_MakePicture(100, 8, 0xFFFFFFFF);
    // (HP, max HP) -> the fill's left and right edges; no max HP gives an empty bar.
    const struct {
        int64_t hp, max;
        int left, right;
    } cases[] = {{250, 500, 358, 408}, {500, 500, 358, 458}, {900, 500, 358, 458}, {-5, 500, 358, 358},
                 {10, 0, 358, 358}, {10, -3, 358, 358}};
    // The fill starts at 358 and spans 100 pixels at full HP. 250 of 500 ends at 358 + 50 = 408,
    // HP over the maximum stops at 458, and negative HP or a maximum of 0 or less gives zero
    // width.
    for (const auto& c : cases) {
        u->hp = c.hp;
        u->stats[StatMaxHp] = c.max;
        auto log = Recorded([&] { DrawEnemyPlate(*battle, 13, 352, 404); });
        std::vector<std::string> modi = Only(log, {"DrawModiGraph"});
        ASSERT_EQ(modi.size(), 2u);
        // The first DrawModiGraph is the HP fill; its left and right x edges are arguments 0 and
        // 2.
        std::vector<long long> a = ArgsOf(modi[0]);
        EXPECT_EQ(a[0], c.left) << c.hp << "/" << c.max;
        EXPECT_EQ(a[2], c.right) << c.hp << "/" << c.max;
    }
}

TEST_F(BattleScreenTest, GaugeNumberTurnsRedAtAFullGauge)
{
    Put(12);
    const struct {
        int gauge;
        bool red;
    } cases[] = {{9999, false}, {10000, true}, {15000, true}};
    for (const auto& c : cases) {
        // The number is red from 10000 up; 9999 stays plain.
        battle->gauges[12] = c.gauge;
        auto log = Recorded([&] { DrawEnemyPlate(*battle, 12, 102, 404); });
        EXPECT_EQ(Contains(log, Call("SetDrawBright", {255, 150, 150})), c.red) << c.gauge;
    }
}

// The labyrinth hands over a screen covered by all 60 tiles of the wipe; the opening uncovers
// them one a frame and two on its first frame, still black under the fade, so its last frame
// (t = 59) shows the whole scene and leaves no tile for a later wipe.
TEST_F(BattleScreenTest, TheOpeningUncoversEveryTileOfTheWipe)
{
    for (int& tile : world->system->wipeTiles) tile = 1;
    auto tilesLeft = [&] {
        int n = 0;
        for (int tile : world->system->wipeTiles) n += tile;
        return n;
    };
    // A wipe tile is a DrawBox exactly 80 wide and 100 tall; boxes of any other size are not
    // counted.
    auto tilesDrawn = [](const std::vector<std::string>& log) {
        int n = 0;
        for (const std::string& line : Only(log, {"DrawBox"})) {
            std::vector<long long> a = ArgsOf(line);
            if (a.size() >= 4 && a[2] - a[0] == 80 && a[3] - a[1] == 100) n += 1;
        }
        return n;
    };
    const struct {
        int t;
        int left;
    } cases[] = {{1, 58}, {2, 57}, {30, 29}, {58, 1}, {59, 0}};
    int t = 0;
    for (const auto& c : cases) {
        std::vector<std::string> log;
        // Steps sceneTimer one frame at a time from where the last case stopped, keeping only the
        // latest frame's log. Each case therefore checks the state after frame t: 58 tiles left
        // after frame 1, then one fewer per frame.
        while (t < c.t) {
            world->system->sceneTimer = ++t;
            log = Recorded([&] { DrawBattleStart(*battle); });
        }
        EXPECT_EQ(tilesLeft(), c.left) << "t " << c.t;
        EXPECT_EQ(tilesDrawn(log), c.left) << "t " << c.t;
    }
}

TEST_F(BattleScreenTest, GameOverShakesTwiceAndSettles)
{
    battle->defeatState = 0;
    const struct {
        int t;
        int amplitude;
    } cases[] = {{0, 0}, {79, 0}, {80, 20}, {99, 1}, {100, 0}, {119, 0}, {120, 20}, {139, 1}, {140, 0}, {200, 0}};
    for (const auto& c : cases) {
        world->system->sceneTimer = c.t;
        world->system->shakeAmplitude = 77;
        Recorded([&] { DrawGameOverScreen(*battle); });
        EXPECT_EQ(world->system->shakeAmplitude, c.amplitude) << "t " << c.t;
    }
}

TEST_F(BattleScreenTest, RetryExplanationEndsAtTheRightEdge)
{
    battle->defeatState = 2;
    world->system->sceneTimer = 80;
    const char* texts[2] = {"パーティを戦闘前の状態に戻し、ボスと再戦する", "戦闘を止め、Velmoraに帰還する"};
    for (int c = 0; c < 2; c++) {
        battle->retryCursor = c;
        int width = GetDrawFormatStringWidth("%s", texts[c]);
        auto log = Recorded([&] { DrawGameOverScreen(*battle); });
        std::vector<std::string> lines = Only(log, {"DrawFormatStringToHandle"});
        ASSERT_EQ(lines.size(), 1u);
        // Each explanation's left edge is 790 minus its width, on row 433 + 57 × cursor, with a
        // full-width line at 449 + 57 × cursor.
        EXPECT_EQ(lines[0].rfind("DrawFormatStringToHandle(" + std::to_string(790 - width) + ", " +
                                     std::to_string(433 + 57 * c) + ",",
                                 0),
                  0u);
        EXPECT_NE(lines[0].find(texts[c]), std::string::npos);
        EXPECT_TRUE(Contains(log, Call("DrawLine", {0, 449 + 57 * c, 800, 449 + 57 * c, 0, 1})));
    }
    // The presentation leaves the shake alone once it is over.
    world->system->shakeAmplitude = 5;
    Recorded([&] { DrawGameOverScreen(*battle); });
    EXPECT_EQ(world->system->shakeAmplitude, 5);
}

TEST_F(BattleScreenTest, ExecutionFadesTheFallen)
{
    UseSkill(100);
    Put(12);
    Put(13);
    battle->downFlags[13] = 1;
    // Slot 13 is down 20 frames after impact, so it is drawn at brightness 155 with alpha 200.
    battle->framesSinceImpact = 20;
    world->system->battleAnimation = 0;
    auto log = Recorded([&] { DrawBattleExecution(*battle); });
    EXPECT_TRUE(Contains(log, Call("SetDrawBright", {155, 155, 155})));
    EXPECT_TRUE(Contains(log, Call("SetDrawBlendMode", {DX_BLENDMODE_ALPHA, 200})));
    // With the animation setting off nothing of the action is drawn.
    EXPECT_TRUE(DrawsOf(log, kOther, kOther + 2).empty());
}

// The result screen's second money line is the purse once the battle is paid: the money total
// with its bonus (two battles won on the expedition give 4 %), the same sum the payout adds.
TEST_F(BattleScreenTest, ResultScreenShowsThePurseAfterThePayout)
{
    struct Case {
        int won;
        int64_t shown;
    };
    // The bonus is 2300 × 4 / 100 = 92, giving 2392. With no battles won the purse gains exactly
    // 2300.
    const Case cases[] = {{0, 419612 + 2300}, {2, 419612 + 2392}};
    for (const Case& c : cases) {
        world->roster->Set64(Word::money, 419612);
        world->labyrinth->TallyBattlesWon = c.won;
        battle->battleMoney = 2300;
        world->system->sceneTimer = 120;
        auto log = Recorded([&] { DrawResultScreen(*battle); });
        // The M digits of the line at y 314, read from left to right.
        std::map<long long, long long> digitAt;
        for (const std::string& line : DrawsOf(log, kDigitsM, kDigitsM + 9)) {
            const std::vector<long long> a = ArgsOf(line);
            if (a.size() >= 3 && a[1] == 314) digitAt[a[0]] = a[2] - kDigitsM;
        }
        int64_t shown = 0;
        // The map keyed by x yields the digits from left to right, and the value is built one
        // digit at a time.
        for (const auto& [x, digit] : digitAt) shown = 10 * shown + digit;
        EXPECT_EQ(shown, c.shown) << c.won << " won";
        // PayMoney must leave the roster's money at the same sum the screen showed.
        battle->PayMoney();
        EXPECT_EQ(world->roster->Get64(Word::money), c.shown) << c.won << " won: the payout is not what was shown";
    }
}

}  // namespace
