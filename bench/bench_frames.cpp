// Whole frames of the game, drawn by the real scene code on the placeholder content, headless,
// pacing off: the title menu with its particles, the heaviest frame of the landed skill
// animations, the camp status screen, each with the glow pass on; then the glow pass alone, one
// full-screen turned, alpha-blended, bilinear draw beside pixman compositing the same draw, and
// the presentation of a finished frame. The scenes and the glow pass are timed on one drawing
// thread (/1) and on the drawing threads of the cores the program may use (/0): pinned to one
// core both are one thread, e.g.
//     taskset -c 3 build/release-bench/bench_frames --benchmark_repetitions=5
// and given several cores (taskset -c 0-7, or no taskset) the /0 lines split large draws.
// The content is generated into bench_content/ beside the program on every run (a few seconds).
// DUSK_BENCH_SHOTS=folder saves the last frame of each scene there.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Kit.h"
#include "bench/BenchFolders.h"
#include "KitTest.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/ContentNames.h"
#include "core/GlowPass.h"
#include "core/LongLivedObjects.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"

#ifdef DUSK_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace fs = std::filesystem;

namespace {

// Milliseconds of the monotonic clock (<chrono> does not build under the game's character set).
double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int RunProgram(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game as WinMain builds it, on freshly generated content, kept for the whole run.
struct Game {
    LongLivedObjects objects;
    GlowScreens glow;
    bool ready = false;

    CGameSystem& system() { return *objects.system; }

    Game()
    {
        const char* source = std::getenv("DUSK_SOURCE_DIR");
        const fs::path sourceDir = source && *source ? fs::path(source) : fs::path(DUSK_SOURCE_DIR_DEFAULT);
        const fs::path content = ProgramDir() / "bench_content";
        const fs::path generator = ProgramDir() / "gen_content";
        if (RunProgram({generator.string(), (sourceDir / "tools" / "content").string(), content.string()}) != 0) {
            std::fprintf(stderr, "bench_frames: the content generator failed (%s)\n", generator.c_str());
            return;
        }
        fs::current_path(content);
        // A real window is only needed for the presentation line: the off-screen video driver
        // gives one without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetGraphMode(800, 600, 32, 60);
        if (DxLib_Init() == -1) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            if (DxLib_Init() == -1) return;
        }
        KitTest_SetPacing(false);
        // The same random draws every run, so the same particles fly and the same frame is the
        // heaviest.
        KitTest_SeedRand(20261213);
        SetDrawMode(1);
        glow = MakeGlowScreens();
        SetDrawScreen(DX_SCREEN_BACK);
        if (LoadGraph(ContentNames::kTrialPicture, 0) == -1) return;
        BuildLongLivedObjects(objects);
        objects.events->ArmNewGameFlags();
        system().ReadSettings();
        system().screenEffect = 1;
        ready = true;
    }

    // The frame loop's steps around a scene, as WinMain runs them, without the presentation.
    template <typename Scene>
    void Frame(Scene scene)
    {
        ClsDrawScreen();
        system().UpdateTimers();
        system().UpdateInput();
        scene();
        system().DrawNumber(system().measuredFps, 778, 584, DIGITS_S, 0);
        if (system().screenEffect == 1) GlowPass(system(), glow);
    }
};

Game& TheGame()
{
    static Game game;
    return game;
}

// With DUSK_BENCH_SHOTS set to a folder, the last frame of a scene is saved there as name.png.
void SaveShot(const char* name)
{
    const char* dir = std::getenv("DUSK_BENCH_SHOTS");
    if (dir == nullptr || *dir == 0) return;
    KitTest_SavePng(DX_SCREEN_BACK, (std::string(dir) + "/" + name + ".png").c_str());
}

// The scene benchmarks run twice: argument 1 draws on one thread, argument 0 on the drawing
// threads the machine gives (large draws and the blur split by bands of rows).
int DefaultDrawThreads()
{
    static const int threads = KitTest_SetDrawThreads(0);
    return threads;
}

struct DrawThreadsFor {
    explicit DrawThreadsFor(benchmark::State& state) : threads(state.range(0) > 0 ? int(state.range(0)) : DefaultDrawThreads())
    {
        DefaultDrawThreads();
        KitTest_SetDrawThreads(threads);
        state.counters["draw_threads"] = threads;
    }
    ~DrawThreadsFor() { KitTest_SetDrawThreads(DefaultDrawThreads()); }
    int threads;
};

void CountFrames(benchmark::State& state)
{
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// ---- the title menu: all entries in, a few hundred frames run so the particles are alive

void BM_TitleMenuFrame(benchmark::State& state)
{
    Game& game = TheGame();
    const DrawThreadsFor drawThreads(state);
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    CGameSystem& s = game.system();
    CTitleScene& title = *s.title;
    s.sceneState = SCENE_TITLE;
    s.sceneTimer = 0;
    title.titleState = 1;
    title.menuTimer = 0;
    const auto frame = [&] { game.Frame([&] { title.Update(); }); };
    for (int i = 0; i < 400; ++i) frame();
    int live = 0;
    for (const TitleParticle& p : title.particles) live += p.active == 1;
    for (auto _ : state) frame();
    SaveShot("title_menu");
    state.counters["live_particles"] = live;
    CountFrames(state);
}
BENCHMARK(BM_TitleMenuFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// ---- the heaviest frame of the landed skill animations

struct HeaviestFrame {
    int skill = -1;
    int frame = -1;
    double ms = 0.0;
};

struct BattleScene {
    CBattleManager* battle = nullptr;

    explicit BattleScene(Game& game)
    {
        CGameSystem& s = game.system();
        battle = s.battle;
        CPartyRoster& roster = *s.roster;
        for (int c = 1; c <= 12; ++c) {
            roster.words[Word::recruitedFlags + c] = 1;
            roster.records[c]->level = 30;
            roster.records[c]->RecomputeStats(1);
            roster.words[Word::PartyFormation + c - 1] = c;
        }
        roster.RefreshPortraits();
        battle->BuildPartyUnits();
        for (int slot = kFirstEnemySlot; slot < kFirstEnemySlot + 5; ++slot) {
            battle->CreateEnemy(slot, 1 + slot - kFirstEnemySlot, 1);
        }
        s.labyrinth->FloorTint[0] = s.labyrinth->FloorTint[1] = s.labyrinth->FloorTint[2] = 255;
        s.sceneState = SCENE_BATTLE;
    }

    // Puts skill id on the stage, acted by slot 0 on enemy slot 13 (the row behind it hit too).
    bool Start(int id)
    {
        battle->CreateSkill(id, 1, battle);
        if (battle->currentSkill == nullptr) return false;
        battle->phase = 3;
        battle->actorSlot = 0;
        battle->targetSlot = 13;
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; ++slot) {
            battle->hitFlags[slot] = battle->units[slot] ? 1 : 0;
            battle->pendingHp[slot] = 0;
        }
        battle->impactState = 0;
        battle->framesSinceImpact = 0;
        battle->animateResult = 0;
        return true;
    }

    // One drawn frame of the action at animation frame f: the scene, the skill, the popups.
    void Draw(int f)
    {
        battle->system->sceneTimer = f;
        DrawBattleExecution(*battle);
        if (battle->animateResult > 0 && battle->impactState == 0) battle->impactState = 1;
        if (battle->impactState > 0) battle->framesSinceImpact += 1;
    }
};

constexpr int kLongestAnimation = 600;

// Every landed skill class is played through once. Each frame is drawn twice from the same
// particle records: first recorded, to leave out the frames that load pictures or sounds, then
// timed (without the glow). The heaviest (skill, frame) is the one benchmarked.
HeaviestFrame FindHeaviestFrame(BattleScene& scene)
{
    HeaviestFrame best;
    std::vector<int> ids;
    for (int id = 1; id < 2000; ++id) ids.push_back(id);
    for (int id = 10000; id < 10100; ++id) ids.push_back(id);
    for (int id = 20000; id < 20300; ++id) ids.push_back(id);
    std::vector<int32_t> before(kSkillScratchWords);
    CBattleManager& battle = *scene.battle;
    for (int id : ids) {
        if (!scene.Start(id)) continue;
        for (int f = 0; f < kLongestAnimation && battle.animateResult != 2; ++f) {
            CSpell& skill = *battle.currentSkill;
            std::memcpy(before.data(), skill.scratch, before.size() * sizeof(int32_t));
            const int impactState = battle.impactState, sinceImpact = battle.framesSinceImpact;
            KitTest_ClearLog();
            KitTest_SetRecording(true);
            ClsDrawScreen();
            scene.Draw(f);
            KitTest_SetRecording(false);
            bool loads = false;
            for (const std::string& line : KitTest_TakeLog()) loads = loads || line.rfind("Load", 0) == 0;
            std::memcpy(skill.scratch, before.data(), before.size() * sizeof(int32_t));
            battle.impactState = impactState;
            battle.framesSinceImpact = sinceImpact;

            const double t0 = NowMs();
            ClsDrawScreen();
            scene.Draw(f);
            const double ms = NowMs() - t0;
            if (!loads && ms > best.ms) best = {id, f, ms};
        }
    }
    DeleteSpell(battle.currentSkill);
    battle.currentSkill = nullptr;
    return best;
}

// DUSK_BENCH_BATTLE_FRAME=skill:frame (e.g. 542:46) benchmarks that frame instead of searching
// every skill for the heaviest one, which takes a few minutes.
HeaviestFrame ChosenFrame()
{
    HeaviestFrame chosen;
    const char* text = std::getenv("DUSK_BENCH_BATTLE_FRAME");
    int skill = 0, frame = 0;
    if (text != nullptr && std::sscanf(text, "%d:%d", &skill, &frame) == 2 && skill > 0 && frame >= 0) {
        chosen.skill = skill;
        chosen.frame = frame;
    }
    return chosen;
}

void BM_BattleHeaviestFrame(benchmark::State& state)
{
    Game& game = TheGame();
    const DrawThreadsFor drawThreads(state);
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    static BattleScene scene(game);
    static const HeaviestFrame heaviest = ChosenFrame().skill >= 0 ? ChosenFrame() : FindHeaviestFrame(scene);
    if (heaviest.skill < 0 || !scene.Start(heaviest.skill)) {
        state.SkipWithError("no skill animation");
        return;
    }
    // Played up to the frame before the heaviest; each iteration draws that frame again from the
    // same particle records.
    for (int f = 0; f < heaviest.frame; ++f) {
        ClsDrawScreen();
        scene.Draw(f);
    }
    CSpell& skill = *scene.battle->currentSkill;
    std::vector<int32_t> scratch(skill.scratch, skill.scratch + kSkillScratchWords);
    const int impactState = scene.battle->impactState, sinceImpact = scene.battle->framesSinceImpact;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(skill.scratch, scratch.data(), scratch.size() * sizeof(int32_t));
        scene.battle->impactState = impactState;
        scene.battle->framesSinceImpact = sinceImpact;
        state.ResumeTiming();
        game.Frame([&] { scene.Draw(heaviest.frame); });
    }
    SaveShot("battle_heaviest");
    state.SetLabel("skill " + std::to_string(heaviest.skill) + " frame " + std::to_string(heaviest.frame));
    CountFrames(state);
}
BENCHMARK(BM_BattleHeaviestFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// ---- the camp status screen of a party member

void BM_CampStatusFrame(benchmark::State& state)
{
    Game& game = TheGame();
    const DrawThreadsFor drawThreads(state);
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    CGameSystem& s = game.system();
    CPartyRoster& roster = *s.roster;
    for (int c = 1; c <= 6; ++c) {
        roster.words[Word::recruitedFlags + c] = 1;
        roster.records[c]->level = 30;
        roster.records[c]->RecomputeStats(1);
        roster.words[Word::PartyFormation + c - 1] = c;
    }
    roster.RefreshPortraits();
    CCampMenu& camp = *s.campMenu;
    s.sceneState = SCENE_CAMP_MENU;
    s.sceneTimer = 0;
    camp.screen = CAMP_STATUS;
    camp.statusState = STATUS_MAIN;
    camp.statusSlot = 0;
    camp.statusPageFrames = 0;
    const auto frame = [&] { game.Frame([&] { camp.Update(); }); };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
    SaveShot("camp_status");
    CountFrames(state);
}
BENCHMARK(BM_CampStatusFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// ---- the glow pass alone, on a drawn title frame

void BM_GlowPass(benchmark::State& state)
{
    Game& game = TheGame();
    const DrawThreadsFor drawThreads(state);
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    CGameSystem& s = game.system();
    s.sceneState = SCENE_TITLE;
    s.title->titleState = 1;
    s.screenEffect = 0;
    game.Frame([&] { s.title->Update(); });
    s.screenEffect = 1;
    const int frame = MakeScreen(800, 600, 0);
    GetDrawScreenGraph(0, 0, 800, 600, frame);
    for (auto _ : state) {
        state.PauseTiming();
        DrawGraph(0, 0, frame, 0);
        state.ResumeTiming();
        GlowPass(s, game.glow);
    }
    DeleteGraph(frame, 0);
    CountFrames(state);
}
BENCHMARK(BM_GlowPass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// ---- one full-screen turned, alpha-blended, bilinear draw: ours and pixman's

constexpr int kPicW = 800, kPicH = 600;
constexpr double kScale = 1.6, kAngle = 0.35;
constexpr int kStrength = 200;

uint32_t PicturePixel(int x, int y)
{
    return (uint32_t((x + y) & 0xFF) << 24) | uint32_t(x * 977 + y * 131) % 0xFFFFFF;
}

uint32_t ScenePixel(int x, int y)
{
    return 0xFF000000u | (uint32_t(x * 255 / 799) << 16) | (uint32_t(y * 255 / 599) << 8) | uint32_t((x ^ y) & 0xFF);
}

void BM_RotatedDraw(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    const int pic = KitTest_MakePicture(kPicW, kPicH, 0);
    for (int y = 0; y < kPicH; ++y) {
        for (int x = 0; x < kPicW; ++x) KitTest_SetPixel(pic, x, y, PicturePixel(x, y));
    }
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) KitTest_SetPixel(DX_SCREEN_BACK, x, y, ScenePixel(x, y));
    }
    SetDrawMode(1);
    const int level = KitTest_SetSimdLevel(int(state.range(0)));
    // The angle moves by a hair every draw: a draw through the very map of a recent draw would
    // reuse its samples.
    int turn = 0;
    for (auto _ : state) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, kStrength);
        DrawRotaGraph(400, 300, kScale, kAngle + 1e-9 * (turn++ % 1000), pic, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    benchmark::DoNotOptimize(KitTest_GetPixel(DX_SCREEN_BACK, 400, 300));
    DeleteGraph(pic, 0);
    KitTest_SetSimdLevel(99);
    state.SetLabel(level == 3 ? "AVX-512" : level == 2 ? "AVX2" : level == 1 ? "SSE2" : "scalar");
    CountFrames(state);
}
// The widest lanes the processor has, then the narrower ones for comparison.
BENCHMARK(BM_RotatedDraw)->Arg(3)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

#ifdef DUSK_HAVE_PIXMAN
// The same picture (premultiplied, as pixman takes it), turned and scaled about the screen
// centre, bilinear, composited OVER the same screen through a solid mask of the same strength.
void BM_RotatedDrawPixman(benchmark::State& state)
{
    std::vector<uint32_t> src(size_t(kPicW) * kPicH), dst(800 * 600);
    for (int y = 0; y < kPicH; ++y) {
        for (int x = 0; x < kPicW; ++x) {
            const uint32_t p = PicturePixel(x, y), a = p >> 24;
            uint32_t q = a << 24;
            for (int shift = 0; shift < 24; shift += 8) q |= (((p >> shift) & 0xFF) * a + 127) / 255 << shift;
            src[size_t(y) * kPicW + x] = q;
        }
    }
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) dst[size_t(y) * 800 + x] = ScenePixel(x, y);
    }
    pixman_image_t* srcImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kPicW, kPicH, src.data(), kPicW * 4);
    pixman_image_t* dstImage = pixman_image_create_bits(PIXMAN_x8r8g8b8, 800, 600, dst.data(), 800 * 4);
    const pixman_color_t maskColour = {0, 0, 0, uint16_t(kStrength * 257)};
    pixman_image_t* mask = pixman_image_create_solid_fill(&maskColour);
    // Screen point to picture point: about the screen centre, turned back and shrunk, then about
    // the picture centre.
    pixman_f_transform_t f;
    pixman_f_transform_init_translate(&f, -400.0, -300.0);
    pixman_f_transform_rotate(&f, nullptr, std::cos(-kAngle), std::sin(-kAngle));
    pixman_f_transform_scale(&f, nullptr, 1.0 / kScale, 1.0 / kScale);
    pixman_f_transform_translate(&f, nullptr, kPicW / 2.0, kPicH / 2.0);
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    pixman_image_set_transform(srcImage, &t);
    pixman_image_set_filter(srcImage, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(srcImage, PIXMAN_REPEAT_NONE);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, srcImage, mask, dstImage, 0, 0, 0, 0, 0, 0, 800, 600);
    }
    benchmark::DoNotOptimize(dst[300 * 800 + 400]);
    pixman_image_unref(mask);
    pixman_image_unref(srcImage);
    pixman_image_unref(dstImage);
    CountFrames(state);
}
BENCHMARK(BM_RotatedDrawPixman)->Unit(benchmark::kMillisecond);
#endif

// ---- presentation: the finished frame to the window (off-screen video driver)

void BM_Present(benchmark::State& state)
{
    Game& game = TheGame();
    if (!game.ready) {
        state.SkipWithError("no game");
        return;
    }
    for (auto _ : state) ScreenFlip();
    CountFrames(state);
}
BENCHMARK(BM_Present)->Unit(benchmark::kMillisecond);

}  // namespace
