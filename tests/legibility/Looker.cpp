#include "tests/legibility/Looker.h"

#include <utility>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/GlowPass.h"
#include "tests/legibility/Marks.h"

namespace legibility {

namespace {

// Frames drawn before the watch: the screen copies and blurs some scenes keep catch up.
constexpr int kWarmFrames = 4;

}  // namespace

Looker::Looker(const std::string& contentFolder) : index_(ReadWordsIndex(contentFolder)) {}

Looker::~Looker()
{
    if (Watching()) StopWatching();
}

void Looker::StopLooking()
{
    StopWatching();
    if (drawn_ != -1) DeleteGraph(drawn_);
    drawn_ = -1;
    drawnTaken_ = false;
    state_ = IDLE;
}

void Looker::UnmarkedSeen(const Frame& frame, std::vector<uint32_t>& out)
{
    if (drawnTaken_ && system_ != nullptr && system_->screenEffect == 1) {
        const GlowScreens screens = MakeGlowScreens();
        SeeUnmarked(frame, drawn_, [&] { GlowPass(*system_, screens); }, out);
        for (const int handle : {screens.glowScreen, screens.glowScreen8, screens.glowScreen4, screens.glowScreen2})
            DeleteGraph(handle);
    } else {
        Unmarked(frame, out);
    }
}

void Looker::Begin(const std::string& screen, int frames, Kind kind)
{
    screen_ = screen;
    left_ = frames;
    warm_ = kWarmFrames;
    kind_ = kind;
    havePrevious_ = false;
    taken_ = false;
    // A look left unfinished when its run ended held a handle the kit has let go since.
    drawn_ = -1;
    drawnTaken_ = false;
    state_ = WARMING;
    looks += 1;
}

void Looker::BeforeScene(CGameSystem& system)
{
    if (state_ == IDLE) return;
    system_ = &system;
    system.measuredFps = 60;
    if (state_ == WARMING && warm_-- <= 0) {
        state_ = WATCHING;
        StartWatching(&index_);
        KeepDrawPixels(kind_ == JUDGE_KEEP);
        if (drawn_ == -1) drawn_ = MakeScreen(kScreenW, kScreenH, 0);
    }
    // The frames between those of a cycle that are judged are drawn, not watched: the screen
    // copies some scenes keep stay as they would be.
    if (state_ == CYCLE) PauseWatching(!CycleFrameDue());
    // The frame began with drawing off: its clear is made now.
    KitTest_SetDrawing(true);
    ClsDrawScreen();
}

void Looker::BeforeEffect()
{
    if (state_ == WATCHING || CycleFrameDue()) taken_ = TakeFrame(current_);
    // The marks' judge lays the effect again over the frame without them.
    drawnTaken_ = taken_ && drawn_ != -1 && GetDrawScreenGraph(0, 0, kScreenW, kScreenH, drawn_, 1) == 0;
    // A frame drawn only to warm up is not looked at: the screen effect over it would cost a
    // pass for nothing (drawing comes back on before the next scene).
    if (state_ == WARMING) KitTest_SetDrawing(false);
}

void Looker::Settle(Frame& frame, const std::vector<bool>& steady)
{
    std::vector<Finding> found;
    if (kind_ == UNCHOSEN) {
        if (chosenScreen_ != screen_) {
            unsettled.push_back(screen_ + " (no look of it with its entry chosen came before)");
        } else {
            choicesJudged += 1;
            JudgeChosen(chosen_, chosenBefore_, frame, previous_, screen_, found);
            marks.Add(std::move(found));
        }
        StopLooking();
        return;
    }
    const int words = JudgeFrame(frame, steady, screen_, found, &previous_);
    log.CountFrame(screen_, words);
    log.Add(std::move(found));
    found.clear();
    std::vector<uint32_t> unmarkedSeen;
    UnmarkedSeen(frame, unmarkedSeen);
    marksJudged += markJudge_.First(frame, &previous_, unmarkedSeen, screen_);
    settled += 1;
    if (!shots.empty()) {
        std::string name = screen_;
        for (char& c : name) c = c == '/' || c == ' ' ? '-' : c;
        KitTest_SavePng(DX_SCREEN_BACK, (shots + "/" + name + ".png").c_str());
    }
    if (kind_ == JUDGE_KEEP) {
        chosenScreen_ = screen_;
        std::swap(chosen_, frame);
        std::swap(chosenBefore_, previous_);
        KeepDrawPixels(false);
    }
    if (markJudge_.Pending() && cycles) {
        state_ = CYCLE;
        cycleFrame_ = 1;
        return;
    }
    if (!cycles) markJudge_.ForgetPulsing();
    markJudge_.Finish(found);
    marks.Add(std::move(found));
    StopLooking();
}

void Looker::AfterFrame()
{
    if (state_ == CYCLE) {
        if (CycleFrameDue() && taken_) {
            SeeFrame(current_);
            std::vector<uint32_t> unmarkedSeen;
            UnmarkedSeen(current_, unmarkedSeen);
            markJudge_.Next(current_, unmarkedSeen);
        }
        taken_ = false;
        if (++cycleFrame_ > kCycleSamples * kCycleGap) {
            std::vector<Finding> found;
            markJudge_.Finish(found);
            marks.Add(std::move(found));
            StopLooking();
        }
        return;
    }
    if (state_ != WATCHING) return;
    Frame& frame = current_;
    // A run without the hook before the effect shows the frame as drawn.
    const bool taken = taken_ || TakeFrame(frame);
    taken_ = false;
    if (taken) {
        SeeFrame(frame);
        std::vector<bool> steady;
        if (havePrevious_ && Settled(previous_, frame, steady)) {
            Settle(frame, steady);
            return;
        }
        if (left_ > 1) {
            std::swap(previous_, current_);
            havePrevious_ = true;
        }
    }
    if (--left_ <= 0) {
        unsettled.push_back(screen_ + " (" + (havePrevious_ ? Unsettled(previous_, frame) : "no frame") + ")");
        StopLooking();
    }
}

}  // namespace legibility
