// The entry: start-up order, the scene loop, the ending of events and headless runs of the
// real frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/ContentNames.h"
#include "core/WinMain.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/platform/SoundFiles.h"
#include "tests/tools/ContentTestHelpers.h"

using coretest::Call;
using coretest::Find;
using coretest::Names;
using coretest::RunGame;
using coretest::ScopedGameDir;

namespace {

using LogLines = std::vector<std::string>;

// Pacing is turned off so the frames run as fast as they can instead of waiting on the clock.
class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        KitTest_SetPacing(false);
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        // The hooks are cleared here as well as by RunGame, so a test that stops midway cannot
        // leave its hooks to the next one.
        WinMain_SetTestHooks(WinMainTestHooks{});
        KitTest_Reset();
    }
};

// The calls logged before the kit starts: the window title, windowed mode, and an 800 x 600,
// 32-bit screen with application logging turned off.
const LogLines kBeforeInit = {
    "SetMainWindowText(\"Duskhollow体験版 rev.E+\")",
    Call("ChangeWindowMode", {1}),
    Call("SetGraphMode", {800, 600, 32, 60}),
    Call("SetOutApplicationLogValidFlag", {0}),
    "DxLib_Init()",
};

// The start-up calls up to the loading of the trial picture. The four MakeScreen calls are the
// full screen and screens of an eighth, a quarter and a half of its size (see the test below).
const LogLines kStartUpNames = {
    "SetMainWindowText", "ChangeWindowMode", "SetGraphMode", "SetOutApplicationLogValidFlag", "DxLib_Init",
    "SetDXArchiveKeyString", "SetDrawMode", "SetCreateSoundDataType", "SetWindowSizeChangeEnableFlag", "MakeScreen",
    "MakeScreen", "MakeScreen", "MakeScreen", "SetDrawScreen", "LoadGraph",
};

TEST_F(FrameLoop, AKitThatCannotStartEndsTheProgramWithMinusOne)
{
    // An unknown video driver makes the kit's initialisation fail.
    const char* old = getenv("SDL_VIDEODRIVER");
    // A copy is taken because the string returned by getenv may be overwritten by the setenv that
    // follows.
    std::string saved = old != nullptr ? old : "";
    setenv("SDL_VIDEODRIVER", "no_such_video_driver", 1);
    KitTest_SetRecording(true);
    int result = WinMain();
    KitTest_SetRecording(false);
    if (old != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(result, -1);
    // The player is told in one line what kept the game from starting.
    LogLines log = KitTest_TakeLog();
    // Nothing follows the single failure line, not even DxLib_End: the program returns -1 straight
    // after a failed initialisation.
    ASSERT_EQ(log.size(), kBeforeInit.size() + 1);
    EXPECT_EQ(LogLines(log.begin(), log.end() - 1), kBeforeInit);
    EXPECT_EQ(log.back().rfind("StartupFailure(\"cannot start: no display to open the window on (SDL: ", 0), 0u)
        << log.back();
}

TEST_F(FrameLoop, AMissingTrialPictureEndsTheProgramBeforeAnythingIsBuilt)
{
    ScopedGameDir dir;
    KitTest_SetRecording(true);
    // The flag is static so that the lambda, which captures nothing, can set it.
    static bool built;
    built = false;
    WinMainTestHooks hooks;
    hooks.afterStartUp = [](CGameSystem&) { built = true; };
    int result = RunGame(hooks);
    KitTest_SetRecording(false);
    LogLines log = KitTest_TakeLog();
    // A failed start is no success: the status says so, and one line says what is missing,
    // where it was looked for and how to make it.
    EXPECT_NE(result, 0);
    // The afterStartUp hook never runs when the trial picture is missing.
    EXPECT_FALSE(built);
    LogLines expected = kStartUpNames;
    expected.push_back("StartupFailure");
    expected.push_back("DxLib_End");
    EXPECT_EQ(Names(log), expected);
    ASSERT_EQ(log.size(), expected.size());
    EXPECT_EQ(log[5], "SetDXArchiveKeyString(\"\")");
    EXPECT_EQ(log[6], Call("SetDrawMode", {1}));
    EXPECT_EQ(log[7], Call("SetCreateSoundDataType", {3}));
    EXPECT_EQ(log[8], Call("SetWindowSizeChangeEnableFlag", {1, 1}));
    EXPECT_EQ(log[9], Call("MakeScreen", {800, 600, 0}));
    EXPECT_EQ(log[10], Call("MakeScreen", {100, 75, 0}));
    EXPECT_EQ(log[11], Call("MakeScreen", {200, 150, 0}));
    EXPECT_EQ(log[12], Call("MakeScreen", {400, 300, 0}));
    EXPECT_EQ(log[13], Call("SetDrawScreen", {-2}));
    EXPECT_EQ(log[14], std::string("LoadGraph(\"") + ContentNames::kTrialPicture + "\", 0)");
    const std::string& told = log[15];
    EXPECT_NE(told.find(coretest::ToUtf8(ContentNames::kTrialPicture)), std::string::npos) << told;
    // The message names the folder that was searched, the play.sh script and the gen_content
    // command that writes content into the game folder.
    EXPECT_NE(told.find(" is not in " + std::filesystem::current_path().string() + ")"), std::string::npos) << told;
    EXPECT_NE(told.find("./play.sh"), std::string::npos) << told;
    EXPECT_NE(told.find("gen_content tools/content " + dir.path()), std::string::npos) << told;
}

// The sound driver named for the life of the object, the one before put back after.
class StartUpAudioDriver {
public:
    // had_ tells an unset variable apart from one set to an empty string, so the destructor can
    // unset the variable instead of setting it to empty.
    explicit StartUpAudioDriver(const char* driver)
    {
        const char* old = getenv("SDL_AUDIODRIVER");
        had_ = old != nullptr;
        if (had_) saved_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~StartUpAudioDriver()
    {
        if (had_) {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    StartUpAudioDriver(const StartUpAudioDriver&) = delete;
    StartUpAudioDriver& operator=(const StartUpAudioDriver&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

// A failed start on a machine without sound says why and nothing else: the sound device is not
// opened before the content has been found.
TEST_F(FrameLoop, AStartThatFailsOnItsContentPrintsItsReasonAlone)
{
    ScopedGameDir dir;
    StartUpAudioDriver noSound("no_such_audio_driver");
    testing::internal::CaptureStderr();
    EXPECT_NE(RunGame(WinMainTestHooks{}), 0);
    std::string told = testing::internal::GetCapturedStderr();
    // A single line on stderr shows that no sound-device notice came before the content failure.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(told.rfind("duskhollow: cannot start: the game content is missing (", 0), 0u) << told;

    // A trial picture that is there but damaged is named as such, then the start fails.
    const std::string trial = coretest::ToUtf8(ContentNames::kTrialPicture);
    // The trial path is relative, so its folders and the file are created inside the game folder,
    // which is the working folder.
    dir.MakeDirs(std::filesystem::path(trial).parent_path().string());
    {
        FILE* f = fopen(trial.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs("not a png at all", f);
        fclose(f);
    }
    testing::internal::CaptureStderr();
    EXPECT_NE(RunGame(WinMainTestHooks{}), 0);
    told = testing::internal::GetCapturedStderr();
    const std::string named = "duskhollow: " + trial + ": damaged or unreadable\n";
    const std::string reason = "duskhollow: cannot start: the game content in " + std::filesystem::current_path().string() +
                               " is damaged; run ./play.sh";
    EXPECT_EQ(told.substr(0, named.size()), named) << told;
    EXPECT_EQ(told.compare(named.size(), reason.size(), reason), 0) << told;
    // Exactly two lines: first the damaged file by name, then the reason the start failed.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
}

// With no sound device the game starts, plays music and effects silently, and says so once.
TEST_F(FrameLoop, WithoutASoundDeviceTheGamePlaysOnWithOneNotice)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    {
        SoundFolder sounds;
        // 4410 stereo frames at 44100 Hz make a tone of 0.1 s, and 441 frames a click of 0.01 s.
        // The files are copied to the paths the game loads for bgm 1 and the decide effect.
        std::vector<float> tone(4410 * 2, 0.25f);
        std::vector<int> click(441 * 2, 1000);
        dir.MakeDirs("bgm1/bgm");
        dir.MakeDirs("bgm1/SE");
        std::filesystem::copy_file(sounds.WriteOgg("title.ogg", 44100, 2, tone), "bgm1/bgm/001_Title.ogg");
        std::filesystem::copy_file(sounds.WriteWav("decide.wav", 44100, 2, 16, click), "bgm1/SE/System_Decide.wav");
    }
    const char* old = getenv("SDL_AUDIODRIVER");
    std::string saved = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    WinMainTestHooks hooks;
    hooks.frameLimit = 5;
    // Even without a device the handles are valid, and play and volume calls return 0, so the
    // scenes can use sound as usual.
    hooks.afterStartUp = [](CGameSystem& system) {
        system.PlayBgm(1);
        EXPECT_GT(system.bgmHandle, 0);
        EXPECT_EQ(PlaySoundMem(system.bgmHandle, DX_PLAYTYPE_LOOP), 0);
        EXPECT_GT(system.seDecide, 0);
        system.PlaySe(system.seDecide);
        EXPECT_EQ(ChangeVolumeSoundMem(100, system.seDecide), 0);
    };
    KitTest_SetRecording(true);
    const int result = RunGame(hooks);
    KitTest_SetRecording(false);
    if (old != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(result, 0);
    LogLines told;
    for (const std::string& line : KitTest_TakeLog()) {
        if (line.rfind("Notice(", 0) == 0 || line.rfind("StartupFailure(", 0) == 0) told.push_back(line);
    }
    // Exactly one notice and no StartupFailure: the missing device is reported once, and the start
    // still succeeds.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Notice(\"no sound device could be opened (", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("); playing on without sound\")"), std::string::npos) << told[0];
}

TEST_F(FrameLoop, StartUpBuildsTheObjectsInOrderBeforeTheFirstFrame)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    WinMainTestHooks hooks;
    hooks.frameLimit = 1;
    KitTest_SetRecording(true);
    EXPECT_EQ(RunGame(hooks), 0);
    KitTest_SetRecording(false);
    LogLines log = KitTest_TakeLog();

    LogLines names = Names(log);
    ASSERT_GE(names.size(), kStartUpNames.size());
    EXPECT_EQ(LogLines(names.begin(), names.begin() + kStartUpNames.size()), kStartUpNames);
    // The number sheets come first, directly after the start-up calls. Their index equals the
    // length of kStartUpNames.
    int systemLoads = Find(log, "LoadDivGraph(\"img3/System/NumberL.png\"");
    int lastSystemSound = Find(log, "LoadSoundMem(\"bgm1/SE/System_Cancel.wav\"");
    int font16 = Find(log, "CreateFontToHandle(");
    int font32 = Find(log, "CreateFontToHandle(", font16 + 1);
    int title = Find(log, "LoadGraph(\"img1/Title/00.png\"");
    int town = Find(log, "LoadGraph(\"img1/Town/AcsCircleL.png\"");
    int camp = Find(log, "LoadGraph(\"img1/Menu/NBase2.png\"");
    // The search starts at index 10 to pass the full-size back screen made at index 9 and find the
    // second screen of that size.
    int ambience = Find(log, Call("MakeScreen", {800, 600, 0}), 10);
    int events = Find(log, "LoadGraph(\"img1/Event/EventSymbol00.png\"");
    int firstFrame = Find(log, "ClsDrawScreen(");
    ASSERT_GE(font16, 0);
    ASSERT_GE(font32, 0);
    EXPECT_EQ(systemLoads, static_cast<int>(kStartUpNames.size()));
    EXPECT_LT(systemLoads, lastSystemSound);
    // The two fonts, of sizes 16 and 32, are made immediately after the last system sound, and the
    // title's first picture is loaded immediately after them.
    EXPECT_EQ(font16, lastSystemSound + 1);
    EXPECT_EQ(font32, font16 + 1);
    EXPECT_NE(log[font16].find(", 16, 7, 3, -1, -1, 0, -1)"), std::string::npos) << log[font16];
    EXPECT_NE(log[font32].find(", 32, 7, 3, -1, -1, 0, -1)"), std::string::npos) << log[font32];
    EXPECT_EQ(title, font32 + 1);
    EXPECT_LT(title, town);
    EXPECT_LT(town, camp);
    EXPECT_LT(camp, ambience);
    EXPECT_LT(ambience, events);
    EXPECT_LT(events, firstFrame);
    EXPECT_EQ(log.back(), "DxLib_End()");
}

// An event whose Update returns a scripted result; counts its updates and destructions.
struct ScriptedEvent : CEvent {
    // The counters are shared by every instance and are reset before each case.
    static inline int updates = 0;
    static inline int destroyed = 0;
    int result;
    explicit ScriptedEvent(int r) : result(r) {}
    ~ScriptedEvent() override { ++destroyed; }
    int Update() override
    {
        ++updates;
        return result;
    }
};

// The case data is kept in static members so that the hook functions, which take nothing but the
// system and the frame, can read it.
struct EventRun {
    static inline int result = 0;
    static inline bool withEvent = true;
    static inline int slot = 7;
    // What the second frame's scene meets.
    static inline int secondState = -1;
    static inline int secondTimer = -1;
    static inline bool placedLeft = false;
    static inline bool runningLeft = false;
    static inline int destroyedByFrameTwo = -1;

    // A ScriptedEvent(0) always fills placed slot 7. The running event, when there is one, returns
    // the case's result, and triggerSlot names the slot that result 2 removes.
    static void Start(CGameSystem& system)
    {
        system.screenEffect = 0;  // the post-effect plays no part here and is slow under the sanitizers
        system.sceneState = SCENE_EVENT;
        system.triggerSlot = slot;
        system.events->placedEvents[7] = new ScriptedEvent(0);
        system.events->runningEvent = withEvent ? new ScriptedEvent(result) : nullptr;
    }
    // The state is read just before the second frame's scene, that is, after the first frame has
    // acted on the event's result.
    static void Observe(CGameSystem& system, int frame)
    {
        if (frame != 2) return;
        secondState = system.sceneState;
        secondTimer = system.sceneTimer;
        placedLeft = system.events->placedEvents[7] != nullptr;
        runningLeft = system.events->runningEvent != nullptr;
    }
};

TEST_F(FrameLoop, TheEventsResultDecidesTheNextScene)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    struct Case {
        const char* what;
        int result;
        bool withEvent;
        int slot;
        int state;  // as the second frame's scene sees them
        int timer;
        bool placedLeft;
        bool runningLeft;
        int updates;
        int destroyed;  // by the end of the second frame
    };
    // Results 1, 3 and a missing event go back to the labyrinth. Result 2 does the same and also
    // deletes the placed event at triggerSlot, but only when that slot holds one, so slots 8 and
    // 619 leave slot 7 in place. Result -1 goes to the town, whose timer then reads 1 rather than
    // 2. Results 0 and -2 keep the event running: it is updated in both frames and nothing is
    // destroyed.
    const Case cases[] = {
        {"1 back to the labyrinth", 1, true, 7, SCENE_LABYRINTH, 2, true, false, 1, 1},
        {"2 also removes placed slot 7", 2, true, 7, SCENE_LABYRINTH, 2, false, false, 1, 2},
        {"2 with an empty slot", 2, true, 8, SCENE_LABYRINTH, 2, true, false, 1, 1},
        {"2 with a town event's number", 2, true, 619, SCENE_LABYRINTH, 2, true, false, 1, 1},
        {"3 acts as 1", 3, true, 7, SCENE_LABYRINTH, 2, true, false, 1, 1},
        {"-1 back to the town", -1, true, 7, SCENE_TOWN, 1, true, false, 1, 1},
        {"-2 keeps running", -2, true, 7, SCENE_EVENT, 2, true, true, 2, 0},
        {"0 keeps running", 0, true, 7, SCENE_EVENT, 2, true, true, 2, 0},
        {"no running event acts as 1", 0, false, 7, SCENE_LABYRINTH, 2, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        KitTest_Reset();
        ScriptedEvent::updates = 0;
        ScriptedEvent::destroyed = 0;
        EventRun::result = c.result;
        EventRun::withEvent = c.withEvent;
        EventRun::slot = c.slot;
        EventRun::secondState = -1;
        WinMainTestHooks hooks;
        hooks.frameLimit = 2;
        hooks.afterStartUp = EventRun::Start;
        hooks.beforeScene = EventRun::Observe;
        // The count is taken at the end of frame 2, so only destructions made during the two
        // frames are checked.
        hooks.afterFrame = [](CGameSystem&, int frame) {
            if (frame == 2) EventRun::destroyedByFrameTwo = ScriptedEvent::destroyed;
            return true;
        };
        EXPECT_EQ(RunGame(hooks), 0);
        EXPECT_EQ(EventRun::secondState, c.state) << c.what;
        EXPECT_EQ(EventRun::secondTimer, c.timer) << c.what;
        EXPECT_EQ(EventRun::placedLeft, c.placedLeft) << c.what;
        EXPECT_EQ(EventRun::runningLeft, c.runningLeft) << c.what;
        EXPECT_EQ(ScriptedEvent::updates, c.updates) << c.what;
        EXPECT_EQ(EventRun::destroyedByFrameTwo, c.destroyed) << c.what;
    }
}

struct QuitRun {
    static void QuitOnThirdFrame(CGameSystem& system, int frame)
    {
        if (frame == 3) system.sceneState = SCENE_QUIT;
    }
};

TEST_F(FrameLoop, SceneTenEndsTheLoopBeforeThatFramesNumberGlowAndFlip)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    WinMainTestHooks hooks;
    hooks.frameLimit = 10;
    hooks.beforeScene = QuitRun::QuitOnThirdFrame;
    KitTest_SetRecording(true);
    EXPECT_EQ(RunGame(hooks), 0);
    KitTest_SetRecording(false);
    LogLines log = KitTest_TakeLog();

    // The Find calls are chained, each starting one past the last match, to reach the third
    // frame's clear. None follows it.
    int third = Find(log, "ClsDrawScreen(", Find(log, "ClsDrawScreen(", Find(log, "ClsDrawScreen(") + 1) + 1);
    ASSERT_GE(third, 0);
    EXPECT_EQ(Find(log, "ClsDrawScreen(", third + 1), -1);
    LogLines lastFrame(log.begin() + third, log.end());
    // The quitting frame still clears, reads the clock and reads the joypad eight times, then ends
    // with no scene draw, frame-rate number, glow or flip. That leaves two flips, from the first
    // two frames.
    LogLines expected = {"ClsDrawScreen", "GetNowCount"};
    expected.insert(expected.end(), 8, "GetJoypadInputState");
    expected.push_back("DxLib_End");
    EXPECT_EQ(Names(lastFrame), expected);
    LogLines names = Names(log);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ScreenFlip")), 2);
}

struct RosterRun {
    static inline int framesSeenRecruited = 0;
    // Flag 99 is cleared after start-up and again after every check, so each of the 5 frames
    // counts only if the loop sets the flag again before that frame's scene.
    static void ClearScratchFlag(CGameSystem& system)
    {
        system.screenEffect = 0;
        system.roster->words[Word::recruitedFlags + 99] = 0;
    }
    static void CheckAndClear(CGameSystem& system, int)
    {
        if (system.roster->words[Word::recruitedFlags + 99] == 1) ++framesSeenRecruited;
        system.roster->words[Word::recruitedFlags + 99] = 0;
    }
};

TEST_F(FrameLoop, TheScratchRecordIsRecruitedBeforeEveryScene)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    WinMainTestHooks hooks;
    hooks.frameLimit = 5;
    hooks.afterStartUp = RosterRun::ClearScratchFlag;
    hooks.beforeScene = RosterRun::CheckAndClear;
    RosterRun::framesSeenRecruited = 0;
    RunGame(hooks);
    EXPECT_EQ(RosterRun::framesSeenRecruited, 5);
}

struct EffectRun {
    static inline int state = 0;
    static inline int effect = 1;
    static void Set(CGameSystem& system)
    {
        system.sceneState = state;
        system.screenEffect = effect;
        for (int d = 0; d < 15; ++d) system.numberS[d] = 1100 + d;  // the log then names the sheet
    }
};

TEST_F(FrameLoop, EveryFrameShowsTheFrameRateAndTheGlowOnlyForEffectOne)
{
    ScopedGameDir dir;
    dir.WriteTrialPicture();
    struct Case {
        int state;
        int effect;
        int glowCopies;  // screen copies of the pass in one frame
    };
    // States 6 and 9 are numbers with no named scene. The glow, two screen copies per frame,
    // follows screenEffect alone, whatever the scene.
    const Case cases[] = {{SCENE_TITLE, 1, 2}, {6, 1, 2}, {9, 1, 2}, {SCENE_TITLE, 2, 0}, {SCENE_TITLE, 0, 0}};
    for (const Case& c : cases) {
        KitTest_Reset();
        EffectRun::state = c.state;
        EffectRun::effect = c.effect;
        WinMainTestHooks hooks;
        hooks.frameLimit = 1;
        hooks.afterStartUp = EffectRun::Set;
        KitTest_SetRecording(true);
        RunGame(hooks);
        KitTest_SetRecording(false);
        LogLines log = KitTest_TakeLog();
        LogLines frame(log.begin() + Find(log, "ClsDrawScreen("), log.end());
        // The first frame samples a rate of 1: one cell of the small sheet at (778, 584).
        int number = Find(frame, Call("DrawGraph", {778, 584, 1101, 1}));
        int flip = Find(frame, "ScreenFlip(");
        // The number must come after the frame's clear at index 0, before the flip, and before the
        // glow's first screen copy.
        EXPECT_GT(number, 0) << c.state;
        EXPECT_GT(flip, number) << c.state;
        LogLines names = Names(frame);
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string("GetDrawScreenGraph")), c.glowCopies)
            << c.state << " effect " << c.effect;
        if (c.glowCopies > 0) {
            EXPECT_LT(number, Find(frame, "GetDrawScreenGraph(")) << c.state;
        }
    }
}

// A run of 300 frames through every scene the loop knows, with scripted input and shake.
struct WholeRun {
    static inline std::string screenshot;
    // One counter for each state from 0 to 10, as seen by the hook at the start of each frame's
    // scene.
    static inline int statesSeen[11] = {};
    static void Script(CGameSystem& system, int frame)
    {
        // The post-effect is the costliest part of a frame under the sanitizers: it runs on the
        // first and the last frames only.
        system.screenEffect = frame <= 10 || frame > 280 ? 1 : 0;
        switch (frame) {
        case 60:  // a town whose prologue is behind it, so no story takes over
            system.sceneState = SCENE_TOWN;
            system.sceneTimer = 0;
            system.events->eventFlags[30] = 2;
            break;
        case 100: system.sceneState = SCENE_LABYRINTH; system.sceneTimer = 0; break;
        case 120: system.shakeAmplitude = 4; break;
        case 140: system.sceneState = SCENE_CAMP_MENU; system.sceneTimer = 0; break;
        case 180: system.shakeAmplitude = 0; break;
        case 200:  // an event number without a class leaves nothing running
            system.sceneState = SCENE_EVENT;
            system.triggerSlot = 0;
            system.events->StartEvent(22, 3, 4, 0);
            break;
        case 240: system.sceneState = 7; break;  // no scene of that number
        case 260: system.sceneState = SCENE_TITLE; break;
        default: break;
        }
        // The state is counted after the script's switch, so a frame that changes scene counts
        // toward the new scene.
        if (system.sceneState >= 0 && system.sceneState <= 10) statesSeen[system.sceneState] += 1;
    }
    static bool Shoot(CGameSystem&, int frame)
    {
        // The screenshot of the back screen goes to the start folder, so it stays after the
        // temporary game folder is removed.
        if (frame == 300) KitTest_SavePng(DX_SCREEN_BACK, screenshot.c_str());
        return true;
    }
};

TEST_F(FrameLoop, ThreeHundredFramesOfTheRealLoop)
{
    ScopedGameDir dir;
    // The placeholder content when its generator is built, else just what the loop needs.
    const std::string generator = dir.startDir() + "/../gen_content";
    const char* source = getenv("DUSK_SOURCE_DIR");
    bool generated = false;
    if (source != nullptr && std::filesystem::exists(generator)) {
        generated = content_test::RunProgram({generator, std::string(source) + "/tools/content", dir.path()}) == 0;
    }
    if (!generated) {
        dir.WriteTrialPicture();
        // Without the generated content, the loop needs only the trial picture and the small digit
        // sheet: 15 cells of 15 x 18 px.
        dir.WriteDigitSheet("img3/System/NumberS.png", 15, 18);
    }
    WholeRun::screenshot = dir.startDir() + "/core_whole_loop_300.png";
    for (int& n : WholeRun::statesSeen) n = 0;
    // Cancel is read in the camp menu on frame 165, past its 20-frame fade-in (the pump at the
    // end of frame n brings the state of frame n + 1); the rest of the time nothing is held.
    std::vector<int> pad(300, 0);
    // The camp menu opens on frame 140, so frame 165 is its 26th frame (140 to 165 inclusive).
    pad[163] = PAD_INPUT_2;
    KitTest_QueueJoypad(pad);
    // The seed makes every random choice in the run repeatable.
    KitTest_SeedRand(2024);
    WinMainTestHooks hooks;
    hooks.frameLimit = 300;
    hooks.beforeScene = WholeRun::Script;
    hooks.afterFrame = WholeRun::Shoot;
    EXPECT_EQ(RunGame(hooks), 0);

    // The title runs for frames 1 to 59 and again for frames 260 to 300: 59 + 41 frames.
    EXPECT_EQ(WholeRun::statesSeen[SCENE_TITLE], 59 + 41);
    // The camp menu takes the cancel on its 26th frame, closes in 30 more and hands back to the
    // town for the four frames before the script's next switch.
    EXPECT_EQ(WholeRun::statesSeen[SCENE_TOWN], 40 + 4);
    EXPECT_EQ(WholeRun::statesSeen[SCENE_CAMP_MENU], 26 + 30);
    EXPECT_EQ(WholeRun::statesSeen[SCENE_EVENT], 1);       // nothing ran: back to the labyrinth
    EXPECT_TRUE(std::filesystem::exists(WholeRun::screenshot));
}

}  // namespace
