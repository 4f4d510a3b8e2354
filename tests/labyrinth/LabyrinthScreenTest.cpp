// The labyrinth screen through the recording kit: the step offset and the view window, dark
// cells and the labyrinth-effect setting, the panel's numbers, the maps' event dots, the
// arrival title's envelopes, the map symbols and the ambience by floor group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "events/CEvent.h"
#include "labyrinth/LabyrinthScreen.h"
#include "tests/party/PartyTestSupport.h"

using partytest::ArgsOf;
using partytest::Call;
using partytest::Contains;
using partytest::IndexOf;
using partytest::Only;
using partytest::Recorded;
using partytest::Texts;
using partytest::World;
using partytest::kDigitsL;
using partytest::kDigitsM;
using partytest::kDigitsS;

namespace {

// Stand-in handles of the labyrinth's pictures.
constexpr int kWalkBase = 5000;  // + mask
// The ranges do not overlap, so a handle in the log tells which table and index was drawn:
// 5000..5015 walk tiles, 5200..5209 ground, 5300..5316 ambience, 5400..5406 map pictures,
// 5510..5513 title plates, 6000..6036 symbols.
constexpr int kWalkShadow = 5100;
constexpr int kG = 5200;  // + d
constexpr int kP = 5300;  // + i
constexpr int kMiniMap = 5400;  // + i
constexpr int kBGCircle = 5500;
constexpr int kTitle = 5501;
constexpr int kTitles = 5510;  // + i
constexpr int kSymbols = 6000;  // + slot
constexpr int kScreen = 7000;

class LabyrinthScreen : public ::testing::Test {
protected:
    // Links the labyrinth to the world's events and town, fills each picture table with its handle
    // range, and starts with the party at (50, 50) facing north (1), in state 1, at timer 0, with
    // the effect setting 0 (ground and shadows drawn).
    void SetUp() override
    {
        lab = w.labyrinth.get();
        lab->events = w.events.get();
        lab->town = w.town.get();
        w.system->labyrinth = lab;
        w.system->events = w.events.get();
        LabyrinthPictures& p = lab->pictures;
        for (int i = 0; i < 16; ++i) p.WalkBase[i] = kWalkBase + i;
        p.WalkShadow = kWalkShadow;
        for (int i = 0; i < 10; ++i) p.G[i] = kG + i;
        for (int i = 0; i < 17; ++i) p.P[i] = kP + i;
        for (int i = 0; i < 7; ++i) p.MiniMap[i] = kMiniMap + i;
        for (int i = 0; i < 4; ++i) p.Titles[i] = kTitles + i;
        p.BGCircle = kBGCircle;
        p.Title = kTitle;
        for (int i = 0; i < 37; ++i) w.events->symbolPictures[i] = kSymbols + i;
        lab->AmbienceScreen = kScreen;
        lab->Floor = 1;
        lab->PosX = 50;
        lab->PosY = 50;
        lab->Facing = 1;
        lab->LabyrinthState = 1;
        w.system->sceneTimer = 0;
        w.system->labyrinthEffect = 0;
    }
    // Sets every cell of the inclusive rectangle to value and marks it explored (or not); Open(50,
    // 50, 50, 50) opens a single cell.
    void Open(int x0, int y0, int x1, int y1, int value = CELL_PASSAGE, bool known = true)
    {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                lab->TerrainGrid[x][y] = value;
                lab->AutomapGrid[x][y] = known ? 1 : 0;
            }
        }
    }
    // Puts a new event in the slot and sets eventFlags[number] to flag.
    CEvent* Place(int slot, int number, int x, int y, int symbol, int flag = 1, int param = 0)
    {
        CEvent* e = new CEvent();
        e->Number = number;
        e->CellX = x;
        e->CellY = y;
        e->Symbol = symbol;
        e->Param = param;
        w.events->placedEvents[slot] = e;
        w.events->eventFlags[number] = flag;
        return e;
    }
    // Calls of the log whose handle argument (at the given position from the end) lies in [a, b].
    static int CountHandles(const std::vector<std::string>& log, const char* name, int a, int b, int fromEnd)
    {
        int n = 0;
        for (const std::string& line : Only(log, {name})) {
            const std::vector<long long> args = ArgsOf(line);
            if (int(args.size()) < fromEnd) continue;
            // fromEnd picks the handle from the back: DrawRotaGraph(x, y, scale, angle, handle,
            // trans, turn) has 7 arguments, so fromEnd 3 reads args[4]; DrawGraph(x, y, handle,
            // trans) with fromEnd 2 reads args[2]. Lines with fewer arguments are skipped.
            const long long h = args[args.size() - fromEnd];
            n += h >= a && h <= b;
        }
        return n;
    }

    World w;
    CLabyrinth* lab = nullptr;
};

TEST_F(LabyrinthScreen, StepOffsetTruncatesTowardZeroByFacing)
{
    struct Case {
        int t, facing, ox, oy;
    };
    // The cases fit ox = t * 50 / 18 and oy = t * 25 / 18 cut toward zero, e.g. t = 17 gives 47.2
    // → 47 and 23.6 → 23, signed (-, +) for north, (-, -) east, (+, -) south and (+, +) west. A
    // facing other than 1, 2, 4 or 8, or a negative timer, gives (0, 0).
    const Case cases[] = {{6, 1, -16, 8}, {17, 1, -47, 23}, {9, 1, -25, 12}, {9, 2, -25, -12}, {9, 4, 25, -12},
                          {9, 8, 25, 12},  {18, 4, 50, -25}, {5, 3, 0, 0},   {-1, 1, 0, 0},  {6, -4, 0, 0}};
    for (const Case& c : cases) {
        // Starting at 99 shows the zero cases are written, not left untouched.
        int ox = 99;
        int oy = 99;
        labscreen::StepOffset(c.t, c.facing, ox, oy);
        EXPECT_EQ(ox, c.ox) << c.t << " " << c.facing;
        EXPECT_EQ(oy, c.oy) << c.t << " " << c.facing;
    }
    // The view itself follows: a northward step at timer 6 draws the party's tile 16 left, 8 down.
    Open(50, 50, 50, 50);
    const auto log = Recorded([&] { lab->DrawView(6, 1); });
    // The party's tile sits at (400, 240) when still (see the dark-cell test), so timer 6
    // northward gives (400 - 16, 240 + 8).
    EXPECT_TRUE(Contains(log, "DrawRotaGraph(384, 248, 1, 0, " + std::to_string(kWalkBase) + ", 1, 0)"));
}

TEST_F(LabyrinthScreen, TheWindowAtTheCornerIsThirteenByThirteen)
{
    Open(0, 0, 30, 30);
    lab->PosX = 0;
    lab->PosY = 0;
    const auto log = Recorded([&] { lab->DrawView(0, 0); });
    // With the party at (0, 0) and the grid opened to 30, both the walk tiles and the ground
    // pictures are counted at the full 169.
    EXPECT_EQ(CountHandles(log, "DrawRotaGraph", kWalkBase, kWalkBase + 15, 3), 13 * 13);
    EXPECT_EQ(CountHandles(log, "DrawRotaGraph", kG, kG, 3), 13 * 13);
}

TEST_F(LabyrinthScreen, OnADarkCellOnlyThePartysTileIsDrawnGreyWithoutSymbolsOrMinimap)
{
    Open(40, 40, 60, 60);
    lab->TerrainGrid[50][50] = CELL_DARK;
    Place(0, 300, 51, 50, 5);
    const auto log = Recorded([&] { lab->Draw(); });
    EXPECT_EQ(CountHandles(log, "DrawRotaGraph", kWalkBase, kWalkBase + 15, 3), 1);
    // The one tile is WalkBase + 15 at the screen's centre, and the call just before it must set
    // the grey brightness; ASSERT_GT keeps tile - 1 a valid index.
    const int tile = IndexOf(log, "DrawRotaGraph(400, 240, 1, 0, " + std::to_string(kWalkBase + 15) + ", 1, 0)");
    ASSERT_GT(tile, 0);
    EXPECT_EQ(log[tile - 1], "SetDrawBright(80, 80, 80)");
    EXPECT_EQ(CountHandles(log, "DrawRotaGraph", kSymbols, kSymbols + 36, 3), 0);
    EXPECT_EQ(CountHandles(log, "DrawGraph", kMiniMap, kMiniMap + 6, 2), 0);
    EXPECT_EQ(CountHandles(log, "DrawRotaGraph", kG, kG + 1, 3), 0);
    // The same cell lit: symbols and the panel are back.
    lab->TerrainGrid[50][50] = CELL_PASSAGE;
    const auto lit = Recorded([&] { lab->Draw(); });
    EXPECT_GT(CountHandles(lit, "DrawRotaGraph", kSymbols, kSymbols + 36, 3), 0);
    // Lit, exactly two draws of MiniMap 0 and 1 return.
    EXPECT_EQ(CountHandles(lit, "DrawGraph", kMiniMap, kMiniMap + 1, 2), 2);
}

TEST_F(LabyrinthScreen, WithTheEffectOffNoGroundFloorOrTileShadows)
{
    Open(45, 45, 55, 55);
    // Decoration 2 at (51, 51) is drawn as G + 2 even with the effect off.
    lab->DecorationGrid[51][51] = 2;
    w.system->labyrinthEffect = 1;
    const auto off = Recorded([&] { lab->DrawView(0, 0); });
    EXPECT_EQ(CountHandles(off, "DrawRotaGraph", kG, kG + 1, 3), 0);
    // Setting 1 turns the effect off: no ground pictures (G, G + 1), one walk shadow only, yet
    // more than 100 walk tiles.
    EXPECT_EQ(CountHandles(off, "DrawRotaGraph", kWalkShadow, kWalkShadow, 3), 1);  // the party's own
    EXPECT_EQ(CountHandles(off, "DrawRotaGraph", kG + 2, kG + 2, 3), 1);
    EXPECT_GT(CountHandles(off, "DrawRotaGraph", kWalkBase, kWalkBase + 15, 3), 100);
    w.system->labyrinthEffect = 0;
    const auto on = Recorded([&] { lab->DrawView(0, 0); });
    EXPECT_GT(CountHandles(on, "DrawRotaGraph", kG, kG + 1, 3), 100);
    EXPECT_GT(CountHandles(on, "DrawRotaGraph", kWalkShadow, kWalkShadow, 3), 100);
}

TEST_F(LabyrinthScreen, UnlistedStatesDrawNothing)
{
    Open(45, 45, 55, 55);
    // States outside the drawn list record no call at all.
    for (int state : {9, 12, 13, 99}) {
        lab->LabyrinthState = state;
        EXPECT_TRUE(Recorded([&] { lab->Draw(); }).empty()) << state;
    }
}

TEST_F(LabyrinthScreen, PanelNumbers)
{
    // The gauge 456 is drawn as medium digits 4 at 729, 5 at 744, index 10 at 760 and 6 at 767;
    // the large 1 at (750, 40) is the floor.
    lab->EncounterGauge = 456;
    auto log = Recorded([&] { lab->DrawMiniMap(); });
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {744, 161, kDigitsM + 5, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {729, 161, kDigitsM + 4, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {760, 161, kDigitsM + 10, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {767, 161, kDigitsM + 6, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {784, 172, kDigitsS + 12, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {750, 40, kDigitsL + 1, 1})));

    // The corridor: 120 + 15, on a violet panel.
    lab->EndlessMode = 1;
    lab->CorridorBonusSteps = 15;
    // 120 shows as medium 1 at 718 and 0 at 748, with the bonus's "+" text at x 765, and the
    // panel's first call tints it violet.
    lab->CorridorSteps = 120;
    log = Recorded([&] { lab->DrawMiniMap(); });
    EXPECT_EQ(log[0], "SetDrawBright(200, 128, 255)");
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {748, 202, kDigitsM + 0, 1})));
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {718, 202, kDigitsM + 1, 1})));
    const std::vector<std::string> texts = Texts(log);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "+");
    EXPECT_EQ(ArgsOf(Only(log, {"DrawFormatStringToHandle"})[0])[0], 765);

    // Floor 48 of the labyrinth: 3 on a reddish panel.
    lab->EndlessMode = 0;
    // Floor 48 shows a large 3 on a reddish tint, as the captions below count 50 as B1 and 47 as
    // B4.
    lab->Floor = 48;
    log = Recorded([&] { lab->DrawMiniMap(); });
    EXPECT_EQ(log[0], "SetDrawBright(255, 150, 150)");
    EXPECT_TRUE(Contains(log, Call("DrawGraph", {750, 40, kDigitsL + 3, 1})));
}

TEST_F(LabyrinthScreen, ArrowCellsAreRedDotsOnTheMapViewOnly)
{
    Open(48, 48, 52, 52);
    // Slot 0 at (51, 50) is the arrow cell and slot 1 at (50, 51) the chest; slot 2 lies outside
    // the opened, explored cells.
    Place(0, 17, 51, 50, 16);
    Place(1, 3, 50, 51, 3);
    Place(2, 5, 60, 60, 5);  // never seen: no dot anywhere
    const auto mini = Recorded([&] { lab->DrawMiniMap(); });
    // Only the chest: green dot at its map point (651 - 6, 115 + 3) moved by (-1, +1).
    const auto miniDots = Only(mini, {"DrawRotaGraph"});
    EXPECT_EQ(CountHandles(mini, "DrawRotaGraph", kMiniMap + 4, kMiniMap + 4, 3), 1);
    // The chest's cell is one row south of the party, hence (-6, +3) from the minimap's party
    // point, plus the (-1, +1) dot offset.
    EXPECT_TRUE(Contains(mini, "DrawRotaGraph(644, 119, 1.5, 0, " + std::to_string(kMiniMap + 4) + ", 1, 0)"));
    EXPECT_TRUE(Contains(mini, "SetDrawBright(0, 255, 128)"));

    const auto map = Recorded([&] { lab->DrawMapView(400, -100); });
    EXPECT_EQ(CountHandles(map, "DrawRotaGraph", kMiniMap + 4, kMiniMap + 4, 3), 3);  // chest 1, arrow 2
    // The map view places cell (x, y) at (ox + 6x - 6y, oy + 3x + 3y); the arrow at (51, 50) gives
    // (405, 204) after the (-1, +1) offset, and the dot is drawn red.
    const std::string arrowDot = "DrawRotaGraph(" + std::to_string(400 + 6 * 51 - 6 * 50 - 1) + ", " +
                                 std::to_string(-100 + 3 * 51 + 3 * 50 + 1) + ", 1.5, 0, " +
                                 std::to_string(kMiniMap + 4) + ", 1, 0)";
    const int at = IndexOf(map, arrowDot);
    ASSERT_GT(at, 0);
    EXPECT_EQ(map[at - 1], "SetDrawBright(255, 0, 0)");
    // Row 0 and column 0 are left off the map view.
    lab->AutomapGrid[0][5] = 1;
    lab->TerrainGrid[0][5] = 1;
    const auto edge = Recorded([&] { lab->DrawMapView(0, 0); });
    // Cell (0, 5) would land at (0 + 0 - 30, 0 + 0 + 15) = (-30, 15); it is known and not rock,
    // yet no MiniMap + 2 draw appears there.
    EXPECT_FALSE(Contains(edge, "DrawRotaGraph(-30, 15, 1, 0, " + std::to_string(kMiniMap + 2) + ", 1, 0)"));
}

TEST_F(LabyrinthScreen, ArrivalTitleEnvelopes)
{
    lab->Floor = 5;
    auto at = [&](int t) {
        w.system->sceneTimer = t;
        return Recorded([&] { lab->DrawArrivalTitle(); });
    };
    // The veil's box, then the title's first alpha.
    auto blends = [](const std::vector<std::string>& log) { return Only(log, {"SetDrawBlendMode"}); };
    auto log = at(20);
    // The first blend call is the veil's box and the third the title's alpha: (229, 0) at timer
    // 20, (200, 40) at 50 and (140, 150) at 200.
    EXPECT_EQ(blends(log)[0], "SetDrawBlendMode(1, 229)");
    EXPECT_EQ(blends(log)[2], "SetDrawBlendMode(1, 0)");
    log = at(50);
    EXPECT_EQ(blends(log)[0], "SetDrawBlendMode(1, 200)");
    EXPECT_EQ(blends(log)[2], "SetDrawBlendMode(1, 40)");
    const auto circle = Only(log, {"DrawRotaGraph"});
    ASSERT_EQ(circle.size(), 1u);
    // At timer 50 the one rotated draw, the circle, is at (150, 224).
    EXPECT_EQ(ArgsOf(circle[0])[0], 150);
    EXPECT_EQ(ArgsOf(circle[0])[1], 224);
    log = at(200);
    EXPECT_EQ(blends(log)[0], "SetDrawBlendMode(1, 140)");
    EXPECT_EQ(blends(log)[2], "SetDrawBlendMode(1, 150)");

    // Number plates: floor 48 reads a reddened 3, floor 21 reads 21 with the suffix after 2 digits.
    lab->Floor = 48;
    log = at(120);
    // The plate Titles + 2 at (324, 366) is followed by the floor's large digits from 364 and then
    // the suffix Titles + 3: at 392 after one digit, at 420 after two (the second digit at 388).
    int plate = IndexOf(log, Call("DrawGraph", {324, 366, kTitles + 2, 1}));
    ASSERT_GT(plate, 0);
    // Only floor 48's plate is preceded by the red tint; floor 21's is not.
    EXPECT_EQ(log[plate - 1], "SetDrawBright(255, 100, 100)");
    EXPECT_EQ(log[plate + 1], Call("DrawGraph", {364, 366, kDigitsL + 3, 1}));
    EXPECT_EQ(log[plate + 2], Call("DrawGraph", {392, 366, kTitles + 3, 1}));
    lab->Floor = 21;
    log = at(120);
    plate = IndexOf(log, Call("DrawGraph", {324, 366, kTitles + 2, 1}));
    ASSERT_GT(plate, 0);
    EXPECT_NE(log[plate - 1], "SetDrawBright(255, 100, 100)");
    EXPECT_EQ(log[plate + 1], Call("DrawGraph", {364, 366, kDigitsL + 2, 1}));
    EXPECT_EQ(log[plate + 2], Call("DrawGraph", {388, 366, kDigitsL + 1, 1}));
    EXPECT_EQ(log[plate + 3], Call("DrawGraph", {420, 366, kTitles + 3, 1}));
}

TEST_F(LabyrinthScreen, CaptionsByMode)
{
    lab->Floor = 7;
    lab->EndlessMode = 1;
    EXPECT_EQ(Texts(Recorded([&] { lab->DrawFloorName(8, 14); })), std::vector<std::string>{"rudod　第7階層"});
    lab->EndlessMode = 2;
    // EndlessMode 2 shows 8 where mode 1 shows 7 for the same Floor 7.
    EXPECT_EQ(Texts(Recorded([&] { lab->DrawFloorName(8, 14); })), std::vector<std::string>{"rudod　第8階準備構造"});
    lab->EndlessMode = 0;
    lab->Floor = 35;
    // Outside endless mode, floor 35 has no caption and nothing is drawn.
    EXPECT_TRUE(Recorded([&] { lab->DrawFloorName(8, 14); }).empty());
    for (int floor : {1, 9, 10, 21, 47, 50}) {
        const char* caption = labscreen::FloorCaption(floor);
        ASSERT_NE(caption, nullptr) << floor;
        const std::string text = caption;
        EXPECT_NE(text.find("Ｆ　"), std::string::npos) << floor;
    }
    EXPECT_EQ(std::string(labscreen::FloorCaption(50)).substr(0, 2), "B1");
    EXPECT_EQ(std::string(labscreen::FloorCaption(47)).substr(0, 2), "B4");
    // The wind crossing's wider range: floors 22..30 and B5..B11 too, nothing between.
    EXPECT_EQ(labscreen::FloorCaption(22), nullptr);
    EXPECT_EQ(labscreen::FloorCaption(46), nullptr);
    ASSERT_NE(labscreen::CrossingCaption(30), nullptr);
    EXPECT_EQ(std::string(labscreen::CrossingCaption(30)).substr(0, 2), "30");
    EXPECT_EQ(std::string(labscreen::CrossingCaption(40)).substr(0, 3), "B11");
    EXPECT_EQ(std::string(labscreen::CrossingCaption(21)), labscreen::FloorCaption(21));
    EXPECT_EQ(labscreen::CrossingCaption(31), nullptr);
    EXPECT_EQ(labscreen::CrossingCaption(39), nullptr);
    // Buff kinds 2 and 5 on two rows; a spent kind takes none.
    lab->EndlessMode = 1;
    lab->FloorBuffs[2] = {3, 10};
    // Kind 4 has a count of 0 and draws no row; kinds 2 and 5 take rows at y 40 and 58.
    lab->FloorBuffs[4] = {0, 50};
    lab->FloorBuffs[5] = {1, 20};
    const auto log = Only(Recorded([&] { lab->DrawEndlessBuffs(); }), {"DrawFormatStringToHandle"});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(ArgsOf(log[0])[1], 40);
    EXPECT_EQ(ArgsOf(log[1])[1], 58);
    EXPECT_EQ(Texts(Recorded([&] { lab->DrawEndlessBuffs(); }))[1], "1階層の間 敵ドロップ率20％上昇");
}

TEST_F(LabyrinthScreen, SymbolsBobAndShowTheirNumber)
{
    auto symbol = [&](int kind, int f, int param = 0) {
        // playTime is reset with the frame so only playFrame moves the bob.
        w.system->playFrame = f;
        w.system->playTime = 0;
        return Recorded([&] { w.events->DrawSymbol(kind, 300, 200, param); });
    };
    // Kind 3 draws symbol picture 2 (kind - 1), at y 154 on frame 20 and 159 on frame 45, 2 left
    // of the given x.
    EXPECT_TRUE(Contains(symbol(3, 20), "DrawRotaGraph(298, 154, 1, 0, " + std::to_string(kSymbols + 2) + ", 1, 0)"));
    EXPECT_TRUE(Contains(symbol(3, 45), "DrawRotaGraph(298, 159, 1, 0, " + std::to_string(kSymbols + 2) + ", 1, 0)"));
    const auto seven = symbol(7, 20, 35);
    // Param 35 is drawn as small digits 3 and 5 at x 315 and 324.
    EXPECT_TRUE(Contains(seven, Call("DrawGraph", {315, 154, kDigitsS + 3, 1})));
    EXPECT_TRUE(Contains(seven, Call("DrawGraph", {324, 154, kDigitsS + 5, 1})));

    // Every kind ends with no blending and full brightness; unknown kinds draw nothing.
    for (int kind = -2; kind <= 110; ++kind) {
        const auto log = symbol(kind, 10);
        // Kinds 1..35 and 50..101 draw and must finish by resetting blend and brightness; every
        // other kind in -2..110 must draw nothing.
        const bool listed = (kind >= 1 && kind <= 35) || (kind >= 50 && kind <= 101);
        if (!listed) {
            EXPECT_TRUE(log.empty()) << kind;
            continue;
        }
        ASSERT_GE(log.size(), 2u) << kind;
        EXPECT_EQ(log[log.size() - 2], "SetDrawBlendMode(0, 0)") << kind;
        EXPECT_EQ(log.back(), "SetDrawBright(255, 255, 255)") << kind;
        // Kinds 68..99 never change the brightness from full.
        if (kind >= 68 && kind <= 99) {
            for (const std::string& line : Only(log, {"SetDrawBright"})) {
                EXPECT_EQ(line, "SetDrawBright(255, 255, 255)") << kind;
            }
        }
    }
}

TEST_F(LabyrinthScreen, TheSwitchGlowOfFloorThreeNeedsFlag323Armed)
{
    auto glows = [&](int floor, int flag) {
        lab->Floor = floor;
        w.events->eventFlags[323] = flag;
        const auto log = Recorded([&] { w.events->DrawSymbol(50, 300, 200, 0); });
        int n = 0;
        // Counts rotated draws of symbol picture 14 (handle at args[4]); floor 3 with flag 323 at
        // 1 gives two, flag 2 or floor 4 gives one.
        for (const std::string& line : Only(log, {"DrawRotaGraph"})) n += ArgsOf(line)[4] == kSymbols + 14;
        return n;
    };
    EXPECT_EQ(glows(3, 1), 2);
    EXPECT_EQ(glows(3, 2), 1);
    EXPECT_EQ(glows(4, 1), 1);
}

TEST_F(LabyrinthScreen, AmbienceByFloorGroup)
{
    w.system->labyrinthEffect = 1;
    lab->Floor = 2;
    // With the effect off, floor 2 draws the ambience picture P[0] once at blend alpha 128 and
    // resets the blend.
    EXPECT_EQ(Recorded([&] { lab->DrawAmbience(0); }),
              (std::vector<std::string>{"SetDrawBlendMode(1, 128)", Call("DrawGraph", {0, 0, kP, 1}),
                                        "SetDrawBlendMode(0, 0)"}));
    lab->Floor = 11;
    EXPECT_TRUE(Recorded([&] { lab->DrawAmbience(0); }).empty());
    lab->Floor = 14;
    lab->FloorTemperature = 485;
    // FloorTemperature is in tenths: 485 is shown as 48.5.
    EXPECT_EQ(Texts(Recorded([&] { lab->DrawAmbience(0); })), std::vector<std::string>{"階層温度　48.5℃"});

    w.system->labyrinthEffect = 0;
    lab->Floor = 5;
    KitTest_QueueRand({1, 1});  // no bubble, no mote
    auto log = Recorded([&] { lab->DrawAmbience(0); });
    // With the effect on, floor 5 grabs the screen into AmbienceScreen, filters it in place and
    // draws it back at alpha 225, each step the one right after the grab.
    const int grab = IndexOf(log, Call("GetDrawScreenGraph", {0, 0, 800, 600, kScreen, 1}));
    ASSERT_GE(grab, 0);
    EXPECT_EQ(log[grab + 1], Call("GraphFilterBlt", {kScreen, kScreen, 1, 8, 200}));
    EXPECT_EQ(log[grab + 2], "SetDrawBlendMode(1, 225)");
    EXPECT_EQ(log[grab + 3], Call("DrawGraph", {0, 0, kScreen, 0}));

    lab->EndlessMode = 1;
    // In endless mode the same floor draws no ambience.
    EXPECT_TRUE(Recorded([&] { lab->DrawAmbience(0); }).empty());
    lab->EndlessMode = 0;

    // One glow born on each of floors 41 and 45 with the same numbers.
    auto glow = [&](int floor) {
        lab->Floor = floor;
        // Clearing each particle's first field frees every slot, so the queued numbers make one
        // new glow on each floor; only its alpha differs, 30 on floor 41 and 18 on 45.
        for (auto& r : lab->AmbienceParticles) r[0] = 0;
        KitTest_QueueRand({0, 400, 300, 100, 0, 2, 1, 450, 60});
        const auto out = Recorded([&] { lab->DrawAmbience(0); });
        return Only(out, {"SetDrawBlendMode"})[0];
    };
    EXPECT_EQ(glow(41), "SetDrawBlendMode(2, 30)");
    EXPECT_EQ(glow(45), "SetDrawBlendMode(2, 18)");
}

TEST_F(LabyrinthScreen, ParticlesDriftWithAStepOnly)
{
    lab->AmbienceParticles[7][0] = 3;
    lab->AmbienceParticles[7][1] = 1000;
    lab->AmbienceParticles[7][2] = 1000;
    lab->EndlessMode = 1;
    lab->LabyrinthState = 2;
    lab->Facing = 2;
    // In state 2 facing east, particle 7 moves by (-200, -100), the same signs as the east step
    // offset.
    lab->DrawAmbience(0);
    EXPECT_EQ(lab->AmbienceParticles[7][1], 800);
    EXPECT_EQ(lab->AmbienceParticles[7][2], 900);
    lab->LabyrinthState = 100;  // a slide does not drift
    lab->DrawAmbience(0);
    EXPECT_EQ(lab->AmbienceParticles[7][1], 800);
}

}  // namespace
