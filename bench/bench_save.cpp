// A whole slot save as the save house makes it: the 117 files of the slot written into a new
// folder, a file and a folder the player keeps carried over, the swap. Measured on the disk the
// program stands on (not a memory file system), with every file and folder put on disk before
// the swap and the swap after (/1), and beside it the same save whose syncs are counted done
// without waiting for the disk (/0), the cost the syncs add. Build optimised and run e.g.
//     build/release-bench/bench_save --benchmark_repetitions=15 --benchmark_report_aggregates_only
// The game folder is bench_save_game/ beside the program, made anew on every run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "KitTest.h"
#include "bench/BenchFolders.h"
#include "core/CGameSystem.h"
#include "core/LongLivedObjects.h"
#include "party/CPartyRoster.h"

namespace fs = std::filesystem;

namespace {

// Every sync counted done at once: the baseline without the disk's waits.
int SkipSyncs(const char* step, const char*, const char*)
{
    return strcmp(step, "sync") == 0 ? kKitTestSkipStep : 0;
}

// A game folder with its slots and a new game in memory, kept for the whole run.
struct SaveGameFolder {
    LongLivedObjects objects;

    SaveGameFolder()
    {
        const fs::path folder = ProgramDir() / "bench_save_game";
        fs::remove_all(folder);
        for (int slot = 1; slot <= 5; ++slot) fs::create_directories(folder / "save" / ("save" + std::to_string(slot)));
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "save" / "save1" / "shots");
        FILE* kept = std::fopen((folder / "save" / "save1" / "shots" / "a.png").c_str(), "wb");
        if (kept != nullptr) {
            std::fputs("the player's own", kept);
            std::fclose(kept);
        }
        fs::current_path(folder);
        BuildLongLivedObjects(objects);
        objects.system->LoadGame(0);
    }
    ~SaveGameFolder() { FreeLongLivedObjects(objects); }
};

SaveGameFolder& TheFolder()
{
    static SaveGameFolder folder;
    return folder;
}

void BM_SlotSave(benchmark::State& state)
{
    CGameSystem& system = *TheFolder().objects.system;
    KitTest_SetFileStepHook(state.range(0) == 1 ? nullptr : SkipSyncs);
    int64_t money = 0;
    for (auto _ : state) {
        // Each save holds a game of its own, as the player's saves do.
        TheFolder().objects.roster->Set64(Word::money, ++money);
        if (system.SaveGame(1) != 1) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    KitTest_SetFileStepHook(nullptr);
}
BENCHMARK(BM_SlotSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
