// A town place run frame by frame in a game folder with five save slots and every long-lived
// object built and wired, the kit recording; the save house and the records house tests use it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tests/core/SaveTestSupport.h"
#include "town/CTown.h"

namespace townplace {

using Lines = std::vector<std::string>;

constexpr int kSelect = 9001;
constexpr int kDecide = 9002;
constexpr int kCancel = 9003;
constexpr int kError = 9004;

class TownPlace : public savetest::SaveFixture {
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        sys().seSelect = kSelect;
        sys().seDecide = kDecide;
        sys().seCancel = kCancel;
        sys().seError = kError;
        sys().sceneState = SCENE_TOWN;
        // The first story of the town is done, so nothing starts in the square.
        objects.events->eventFlags[30] = 2;
        KitTest_SetRecording(true);
        Frame(0);
    }
    void TearDown() override
    {
        KitTest_SetRecording(false);
        SaveFixture::TearDown();
    }
    CTown& town() { return *objects.town; }
    CPartyRoster& roster() { return *objects.roster; }
    int& Flag(int n) { return objects.events->eventFlags[n]; }

    // One frame of scene 1 as the loop runs it; returns the frame's kit log.
    Lines Frame(int bits = 0)
    {
        KitTest_TakeLog();
        KitTest_SetJoypad(bits);
        sys().UpdateTimers();
        sys().UpdateInput();
        objects.town->RunFrame();
        return KitTest_TakeLog();
    }
    // A press on a frame of its own, released on the next (which also runs).
    Lines Press(int bits)
    {
        Lines log = Frame(bits);
        Lines after = Frame(0);
        log.insert(log.end(), after.begin(), after.end());
        return log;
    }
    void Idle(int frames)
    {
        for (int i = 0; i < frames; ++i) Frame(0);
    }
    // The square's hand-over into a place, then the place's own 20-frame arrival.
    void Enter(int place)
    {
        town().destination = place;
        town().EnterPlace();
        Idle(20);
    }
};

// Handles of the sounds played, in order.
inline std::vector<long long> Played(const Lines& log)
{
    std::vector<long long> handles;
    for (const std::string& line : log) {
        if (line.rfind("PlaySoundMem(", 0) == 0) handles.push_back(std::stoll(line.substr(13)));
    }
    return handles;
}

// The texts drawn, in order.
inline Lines Texts(const Lines& log)
{
    Lines out;
    for (const std::string& line : log) {
        if (line.rfind("DrawFormatStringToHandle(", 0) != 0) continue;
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (open != std::string::npos && close > open) out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

inline bool Has(const Lines& lines, const std::string& wanted)
{
    for (const std::string& line : lines) {
        if (line == wanted) return true;
    }
    return false;
}

// The position of the first log line that starts with prefix at or after from, -1 for none.
inline int FindLine(const Lines& log, const std::string& prefix, int from = 0)
{
    for (int i = from; i < static_cast<int>(log.size()); ++i) {
        if (log[i].rfind(prefix, 0) == 0) return i;
    }
    return -1;
}

}  // namespace townplace
