// Drives a story event call by call on the recording kit: decide counts as pressed on the calls
// the test chooses, and each call reports its result, phase, frame and the kit calls it made.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/script/ScriptRunner.h"
#include "tables/CItemDatabase.h"
#include "tests/core/CoreTestSupport.h"

namespace scripttest {

// Moves the frame counter of a story event on to just before the next frame on which its
// current row does anything (a cue: a line, a portrait, a flag, a bound, an end), so a long run
// makes two or three calls a phase instead of one a frame. Other events are left alone.
inline void SkipToNextCue(CEvent& event)
{
    const EventScript* script = FindEventScript(event.Number);
    const ScriptRow* row = script != nullptr ? FindScriptRow(*script, event.Phase) : nullptr;
    const int f = event.Frame;
    if (row == nullptr || f == 0) return;
    const int cues[] = {row->lineFrame, row->flagFrame, row->bound + 1, row->endFrame, row->resultAt, 60, 80, 120,
                        row->outFrames, row->endsAt + 1, row->fade.from, 10};
    int next = 1 << 30;
    for (int c : cues) {
        if (c > f && c < next) next = c;
    }
    for (int i = 0; i < row->portraitCount; ++i) {
        const int c = row->portraits[i].frame;
        if (c > f && c < next) next = c;
    }
    if (next != (1 << 30)) event.Frame = next - 1;
}

// What one Update of the event left: its result, phase and frame, and the kit's log of it.
struct StepResult {
    int result = 0;
    int phase = 0;  // after the call
    int frame = 0;  // the frame the call ran with
    std::vector<std::string> log;
};

class ScriptDriver {
public:
    ScriptDriver(CGameSystem* system, CEvent* event) : system_(system), event_(event) {}

    // One Update; decide counts as pressed on it when `decide`.
    StepResult Step(bool decide = false)
    {
        for (int& p : system_->pressed) p = 0;
        system_->pressed[0] = decide ? 1 : 0;  // button 1, decide
        KitTest_SetRecording(record);
        StepResult call;
        call.result = event_->Update();
        if (record) call.log = KitTest_TakeLog();
        KitTest_SetRecording(false);
        call.phase = event_->Phase;
        call.frame = event_->Frame;
        ++calls_;
        return call;
    }
    void SkipToNextCue() { scripttest::SkipToNextCue(*event_); }
    bool skip = false;  // Run and RunUntil skip to the cues

    // Calls until the event returns a result, the battle takes over (scene 3) or `limit` calls
    // have run; decide is pressed on every call for which press(call number) is true. Returns the
    // phases seen, in order, and leaves the last call in `last`.
    std::vector<int> Run(int limit, const std::function<bool(int)>& press = Always)
    {
        std::vector<int> phases{event_->Phase};
        for (int i = 0; i < limit; ++i) {
            if (skip) SkipToNextCue();
            last = Step(press(calls_ + 1));
            if (phases.back() != last.phase) phases.push_back(last.phase);
            if (last.result != 0 || system_->sceneState == SCENE_BATTLE) break;
        }
        return phases;
    }
    // Presses decide on every call until the event stands at the start of `phase`.
    void RunUntil(int phase, int limit = 5000)
    {
        for (int i = 0; i < limit && event_->Phase != phase; ++i) {
            if (skip) SkipToNextCue();
            last = Step(true);
            if (last.result != 0 || system_->sceneState == SCENE_BATTLE) break;
        }
    }
    int Calls() const { return calls_; }
    int Flag(int n) const { return event_->Manager->eventFlags[n]; }
    static bool Always(int) { return true; }
    static bool Never(int) { return false; }

    StepResult last;
    bool record = false;  // on when the test reads the calls' kit log

private:
    CGameSystem* system_;
    CEvent* event_;
    int calls_ = 0;
};

using coretest::Only;

}  // namespace scripttest
