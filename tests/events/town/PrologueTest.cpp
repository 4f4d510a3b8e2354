// The prologue (30): the companion offer read from the settings file's markers, the three runs
// of lines with their music fades, the skill points of the end and the hard-mode choice.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "events/script/ScriptRunner.h"
#include "events/town/TownEvents.h"
#include "tables/CRosterRecord.h"
#include "tests/events/story/StoryEventsFixture.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

namespace fs = std::filesystem;
using scripttest::StepResult;
using scripttest::ScriptDriver;

// How a prompt is answered: decide on Yes, decide on No, or cancel with the cursor on Yes.
enum Answer { YES, NO, CANCEL };

class Prologue : public storytest::StoryEvents {
public:
    void SetUp() override
    {
        StoryEvents::SetUp();
        folder = fs::temp_directory_path() / ("prologue-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "save");
        inFolder = std::make_unique<content_test::InFolder>(folder);
        system->sceneState = SCENE_EVENT;
        system->bgmVolume = 0;
    }
    void TearDown() override
    {
        inFolder.reset();
        fs::remove_all(folder);
        StoryEvents::TearDown();
    }
    // The settings file with these bytes from byte 7 on (its seven settings before them).
    void WriteSettings(const std::vector<int>& markers)
    {
        std::string bytes(7, '\x10');
        for (int b : markers) bytes.push_back(static_cast<char>(b));
        content_test::WriteText(folder / "save/sys.ngd", bytes);
    }
    // Cancel on one call, with the cursor wherever it stands.
    StepResult Cancel()
    {
        for (int& p : system->pressed) p = 0;
        system->pressed[1] = 1;
        StepResult call;
        call.result = Running().Update();
        call.phase = Running().Phase;
        call.frame = Running().Frame;
        return call;
    }
    // Answers a prompt phase: nine calls without input, then the answer.
    StepResult AnswerPrompt(ScriptDriver& run, Answer answer)
    {
        const int phase = Running().Phase;
        for (int f = 1; f <= 9; ++f) run.Step(true);
        EXPECT_EQ(Running().Phase, phase);
        system->yesNoCursor = answer == NO ? 1 : 0;
        return answer == CANCEL ? Cancel() : run.Step(true);
    }
    // Decide on every call, skipping through the lines only, until the phase is reached.
    void PlayUntil(ScriptDriver& run, int phase)
    {
        for (int i = 0; i < 20000 && Running().Phase != phase; ++i) {
            const ScriptRow* row = FindScriptRow(CEvent30::Script, Running().Phase);
            if (row != nullptr && row->step == STEP_LINES) run.SkipToNextCue();
            run.last = run.Step(true);
            ASSERT_EQ(run.last.result, 0) << Running().Phase;
        }
    }
    int Recruited(int first, int last)
    {
        int n = 0;
        for (int c = first; c <= last; ++c) n += roster->words[Word::recruitedFlags + c] != 0 ? 1 : 0;
        return n;
    }

    fs::path folder;
    std::unique_ptr<content_test::InFolder> inFolder;
};

TEST_F(Prologue, TheMarkersDecideTheCompanionOffer)
{
    struct Case {
        const char* name;
        std::vector<int> markers;  // from byte 7 on
        bool noFile;
        int sum;
        Answer answer;
        int recruitedOf48;  // of characters 1..48 after the offer
    };
    const Case cases[] = {
        {"no file", {}, true, 0, YES, 4},
        {"settings only", {}, false, 0, YES, 4},
        {"0 0", {0, 0, 0}, false, 0, YES, 4},
        {"1 0 yes", {1, 0, 0}, false, 1, YES, 46},
        {"0 1 yes", {0, 0, 1}, false, 1, YES, 46},
        {"1 1 yes", {1, 0, 1}, false, 2, YES, 48},
        {"1 1 no", {1, 0, 1}, false, 2, NO, 4},
        {"1 1 cancel", {1, 0, 1}, false, 2, CANCEL, 4},
        {"1 and the file ends", {1}, false, 1, YES, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recruits(4);
        fs::remove(folder / "save/sys.ngd");
        if (!c.noFile) WriteSettings(c.markers);
        ScriptDriver run = Start(30);
        const StepResult first = run.Step(true);
        EXPECT_EQ(first.phase, c.sum >= 1 ? 1 : 2);
        EXPECT_EQ(Running().Work[99], c.sum);
        if (c.sum >= 1) {
            EXPECT_EQ(AnswerPrompt(run, c.answer).phase, 2);
        }
        EXPECT_EQ(Recruited(1, 48), c.recruitedOf48);
        EXPECT_EQ(Recruited(49, 99), 0);
        EXPECT_EQ(run.Flag(30), 0);
    }
}

// With the music at volume 0 the fades keep their least lengths: 100, 240, 50 and 50 frames.
TEST_F(Prologue, PlaysThroughItsThreeRunsAndEndsWithTheHardModeQuestion)
{
    struct Case {
        int volume;
        Answer answer;
    };
    for (const Case& c : {Case{0, YES}, Case{30, NO}, Case{0, CANCEL}}) {
        SCOPED_TRACE(c.volume * 10 + c.answer);
        Recruits(4);
        for (int ch = 0; ch < 60; ++ch) roster->GetRecord(ch)->skillPoints = 0;
        roster->GetRecord(1)->level = 7;
        roster->words[Word::HardMode] = 5;
        events->eventFlags[30] = 0;
        events->eventFlags[47] = 1;
        system->bgmVolume = c.volume;
        ScriptDriver run = Start(30);
        std::vector<int> lines;
        int lowest = 1000;
        std::vector<std::pair<int, int>> ends;  // (phase, the frame it ended on)
        for (int i = 0; i < 20000 && Running().Phase < 1000; ++i) {
            const ScriptRow* row = FindScriptRow(CEvent30::Script, Running().Phase);
            ASSERT_NE(row, nullptr) << Running().Phase;
            if (row->step == STEP_LINES) run.SkipToNextCue();
            const int before = Running().Phase;
            const int frame = Running().Frame + 1;
            const StepResult at = run.Step(true);
            ASSERT_EQ(at.result, 0);
            lowest = std::min(lowest, system->bgmVolume);
            if (at.phase == before) continue;
            if (row->step == STEP_LINES) lines.push_back(before);
            ends.push_back({before, frame});
        }
        ASSERT_EQ(Running().Phase, 1000);
        EXPECT_EQ(lines.size(), 79u);
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(system->bgmVolume, c.volume);
        if (c.volume == 0) {
            for (const auto& [phase, frame] : ends) {
                if (phase == 250) {
                    EXPECT_EQ(frame, 100);
                }
                if (phase == 260) {
                    EXPECT_EQ(frame, 240);
                }
                if (phase == 380 || phase == 390) {
                    EXPECT_EQ(frame, 50) << phase;
                }
                if (phase == 2) {
                    EXPECT_EQ(frame, 200);
                }
            }
        }
        // The end of the prologue: three skill points for the recruited, the flag, No preset.
        EXPECT_EQ(run.Flag(30), 2);
        EXPECT_EQ(system->yesNoCursor, 1);
        for (int ch = 0; ch < 60; ++ch) EXPECT_EQ(roster->GetRecord(ch)->skillPoints, ch >= 1 && ch <= 4 ? 3 : 0) << ch;
        EXPECT_EQ(roster->GetRecord(1)->level, 7);

        // The notice waits for frame 90, the question for its answer, the close for 60 frames.
        for (int f = 1; f <= 89; ++f) ASSERT_EQ(run.Step(true).phase, 1000) << f;
        EXPECT_EQ(run.Step(true).phase, 1010);
        EXPECT_EQ(AnswerPrompt(run, c.answer).phase, 1020);
        EXPECT_EQ(roster->words[Word::HardMode], c.answer == YES ? 1 : 0);
        EXPECT_EQ(run.Flag(47), c.answer == YES ? 2 : 1);
        for (int f = 1; f <= 59; ++f) ASSERT_EQ(run.Step(true).result, 0) << f;
        const StepResult last = run.Step(true);
        EXPECT_EQ(last.result, -1);
        EXPECT_EQ(last.frame, 60);
        EXPECT_EQ(last.phase, 1020);
    }
}

// After the companions are accepted every one of them has three skill points at the notice.
TEST_F(Prologue, AcceptedCompanionsAllStartWithThreeSkillPoints)
{
    WriteSettings({1, 0, 1});
    for (int ch = 0; ch < 60; ++ch) roster->GetRecord(ch)->skillPoints = 9;
    ScriptDriver run = Start(30);
    run.Step(true);
    AnswerPrompt(run, YES);
    ASSERT_EQ(Running().Phase, 2);
    Running().Phase = 810;
    Running().Frame = 0;
    PlayUntil(run, 1000);
    for (int ch = 0; ch < 60; ++ch) EXPECT_EQ(roster->GetRecord(ch)->skillPoints, ch >= 1 && ch <= 48 ? 3 : 9) << ch;
}

}  // namespace
