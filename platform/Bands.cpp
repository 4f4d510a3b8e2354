// The drawing threads: started on the first large draw and joined when the program ends.
//
// Queued draws: a ring of the draws made since the last flush, and for each band of kBandRows
// screen rows how many of them it has drawn. A thread takes a band that is behind the queue and
// that no other thread holds, draws into it every queued draw it has not, in order, and lets it
// go; so the rows of a band see the draws in the order they were made, whichever threads drew
// them, and no thread waits for another while a band is behind. Bands are thinner than a
// thread's share of the screen, so the threads that finish first take over the rest. The game's
// own thread queues and goes on; it takes bands too when it flushes.
//
// Split work (ForEachBand): a frame
// makes a hundred or more split draws, and waking a parked thread costs tens of microseconds on a
// virtual machine, so after its last band a thread stays awake for a short while, watching for
// the next draw, and only then parks on a condition variable. While it watches it hands its core
// back to the system between looks: on a busy machine a thread that only spun would use up its
// share of the processor and be put aside just when it has taken a band the draw waits for. The bands
// of a draw are handed out one at a time from a counter, and the caller takes them too: when the
// machine is busy and the other threads are slow to come, the caller simply draws more of the
// bands itself, so a split draw is never much slower than an unsplit one.
#include "Bands.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "KitPrivate.h"
#include "KitTest.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kit {

namespace {

constexpr int kMaxThreads = 8;

// How long a drawing thread watches for the next draw before it parks: long enough to span the
// gaps between the draws of a frame, short enough that an idle game leaves the cores alone.
constexpr std::chrono::microseconds kStayAwake{200};

// The cores this process may run on (a taskset narrows them), at most kMaxThreads.
int DefaultThreads()
{
    if (const char* env = std::getenv("DUSK_DRAW_THREADS")) {
        const int n = std::atoi(env);
        if (n >= 1) return std::min(n, kMaxThreads);
    }
    cpu_set_t set;
    int cores = int(std::thread::hardware_concurrency());
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
    return std::clamp(cores, 1, kMaxThreads);
}

std::atomic<int>& Threads()
{
    static std::atomic<int> threads{DefaultThreads()};
    return threads;
}

// A moment of waiting that tells the core it is a wait (and lets its twin thread run).
inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// The n-th look of a wait: the first few only pause (the awaited store is usually a moment away),
// the later ones let anything else that wants the core run first.
inline void Wait(int n, int pausing)
{
    if (n < pausing) {
        Pause();
    } else {
        std::this_thread::yield();
    }
}

// The threads of a pool and how they sleep: started as the pool needs them, parked on a
// condition variable when there is nothing to do, woken when there is, and told to stop and
// joined when the program ends.
class Crew {
public:
    // Starts threads until there are `count`, thread k running start(k).
    template <typename Start>
    void Grow(int count, const Start& start)
    {
        while (int(threads_.size()) < count) {
            const int k = int(threads_.size());
            threads_.emplace_back([start, k] { start(k); });
        }
    }

    // Called first in the pool's destructor: its threads still use the pool's other members.
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_.store(true);
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    bool Quitting() const { return quit_.load(); }
    bool AnyParked() const { return parked_.load() != 0; }

    // Taking the lock orders what the caller published before a parking thread's last look.
    void Wake()
    {
        { std::lock_guard<std::mutex> lock(mutex_); }
        wake_.notify_all();
    }

    // Sleeps until ready() or the pool stops; whether it stops.
    template <typename Ready>
    bool Park(const Ready& ready)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        parked_.fetch_add(1);
        wake_.wait(lock, [&] { return quit_.load() || ready(); });
        parked_.fetch_sub(1);
        return quit_.load();
    }

private:
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> quit_{false};
    std::atomic<int> parked_{0};
};

// The draw being split is published under an even generation number; an odd one means the
// caller is writing the next draw and no thread may start on it. A thread counts itself in
// `active_` before it reads the draw and checks the generation again after: either it sees the
// caller's odd number and backs off, or the caller sees it counted and waits for it to leave
// before writing (both orders are sequentially consistent).
class BandPool {
public:
    ~BandPool() { crew_.Stop(); }

    void Run(int begin, int end, int bands, int threads, BandFn fn, void* ctx)
    {
        crew_.Grow(threads - 1, [this](int) { Work(); });
        const uint64_t writing = generation_.load(std::memory_order_relaxed) + 1;
        generation_.store(writing);
        // A thread that came too late to help with the last draw may still be looking at it.
        for (int looks = 0; active_.load() != 0; ++looks) Wait(looks, 256);
        job_ = {fn, ctx, begin, end, bands};
        next_.store(0, std::memory_order_relaxed);
        done_.store(0, std::memory_order_relaxed);
        generation_.store(writing + 1);
        if (crew_.AnyParked()) crew_.Wake();
        TakeBands(job_);
        for (int looks = 0; done_.load(std::memory_order_acquire) != bands; ++looks) Wait(looks, 256);
    }

private:
    struct Job {
        BandFn fn = nullptr;
        void* ctx = nullptr;
        int begin = 0, end = 0, bands = 1;
    };

    void TakeBands(const Job& job)
    {
        const long long rows = job.end - job.begin;
        for (;;) {
            const int index = next_.fetch_add(1, std::memory_order_acq_rel);
            if (index >= job.bands) return;
            const int lo = job.begin + int(rows * index / job.bands);
            const int hi = job.begin + int(rows * (index + 1) / job.bands);
            if (lo < hi) job.fn(job.ctx, lo, hi);
            done_.fetch_add(1, std::memory_order_acq_rel);
        }
    }

    // The next published generation after `seen`, watched for a while and then slept for; 0 when
    // the pool is closing.
    uint64_t NextDraw(uint64_t seen)
    {
        const auto published = [&](uint64_t g) { return g != seen && (g & 1) == 0; };
        auto giveUp = std::chrono::steady_clock::now() + kStayAwake;
        for (int looks = 1;; ++looks) {
            const uint64_t g = generation_.load();
            if (published(g)) return g;
            if (crew_.Quitting()) return 0;
            if (g != seen) {
                // The caller is writing the next draw: it is about to be published.
                giveUp = std::chrono::steady_clock::now() + kStayAwake;
            }
            Wait(looks, 64);
            if (looks % 16 == 0 && std::chrono::steady_clock::now() >= giveUp) break;
        }
        uint64_t g = 0;
        const bool stopping = crew_.Park([&] {
            g = generation_.load();
            return published(g);
        });
        return stopping ? 0 : g;
    }

    void Work()
    {
        uint64_t seen = 0;
        for (;;) {
            const uint64_t g = NextDraw(seen);
            if (g == 0) return;
            active_.fetch_add(1);
            if (generation_.load() == g) {
                seen = g;
                const Job job = job_;
                TakeBands(job);
            }
            active_.fetch_sub(1);
        }
    }

    Crew crew_;
    std::atomic<uint64_t> generation_{0};
    Job job_;
    std::atomic<int> next_{0}, done_{0}, active_{0};
};

BandPool& Pool()
{
    static BandPool pool;
    return pool;
}

class DrawQueue {
public:
    ~DrawQueue() { crew_.Stop(); }

    void Add(std::unique_ptr<QueuedDraw> draw, bool small)
    {
        const int threads = Threads().load(std::memory_order_relaxed);
        if (threads <= 1 || (small && published_.load(std::memory_order_relaxed) == freed_)) {
            Flush();
            draw->Rows(draw->rowLo, draw->rowHi);
            return;
        }
        crew_.Grow(threads - 1, [this](int k) { Work(k); });
        const uint64_t n = published_.load(std::memory_order_relaxed);
        if (n - freed_ == kSlots) Flush();
        slots_[n % kSlots] = std::move(draw);
        published_.store(n + 1);
        if (crew_.AnyParked()) crew_.Wake();
    }

    void Flush()
    {
        const uint64_t n = published_.load(std::memory_order_relaxed);
        if (n == freed_) return;
        for (int looks = 0;;) {
            bool behind = false, drew = false;
            for (Band& b : bands_) {
                if (b.done.load(std::memory_order_acquire) >= n) continue;
                behind = true;
                drew = TakeBand(b) || drew;
            }
            if (!behind) break;
            if (!drew) Wait(looks++, 256);
        }
        for (; freed_ < n; ++freed_) slots_[freed_ % kSlots].reset();
    }

    uint64_t Queued() const { return published_.load(std::memory_order_relaxed); }
    uint64_t Settled() const { return freed_; }

    // Threads beyond the count asked for stop taking bands; a higher count wakes them.
    void Wake() { crew_.Wake(); }

private:
    static constexpr int kBandRows = 16;
    static constexpr int kBands = (kScreenH + kBandRows - 1) / kBandRows;
    static constexpr uint64_t kSlots = 2048;

    struct alignas(64) Band {
        std::atomic<bool> busy{false};
        std::atomic<uint64_t> done{0};  // queued draws drawn into the band
    };

    // Draws into band b every queued draw it lacks, unless another thread holds it; whether it did.
    bool TakeBand(Band& b)
    {
        if (b.busy.exchange(true, std::memory_order_acquire)) return false;
        const int index = int(&b - bands_);
        const int top = index * kBandRows, bottom = top + kBandRows;
        uint64_t d = b.done.load(std::memory_order_relaxed);
        bool drew = false;
        // A closing queue (the program ending) draws nothing more.
        for (uint64_t n; d < (n = published_.load(std::memory_order_acquire)) && !crew_.Quitting();) {
            for (; d < n; ++d) {
                QueuedDraw& q = *slots_[d % kSlots];
                const int lo = std::max(q.rowLo, top), hi = std::min(q.rowHi, bottom);
                if (lo < hi) q.Rows(lo, hi);
            }
            b.done.store(d, std::memory_order_release);
            drew = true;
        }
        b.busy.store(false, std::memory_order_release);
        return drew;
    }

    bool Taking(int k) const
    {
        return !held_.load(std::memory_order_relaxed) && k < Threads().load(std::memory_order_relaxed) - 1;
    }

public:
    void Hold(bool hold)
    {
        held_.store(hold);
        Wake();
    }

private:

    // Waits until a draw is queued after the first `seen` (true) or the queue closes (false):
    // watched for a while, then slept for.
    bool WaitForDraws(int k, uint64_t seen)
    {
        const auto ready = [&] { return published_.load() != seen && Taking(k); };
        const auto giveUp = std::chrono::steady_clock::now() + kStayAwake;
        for (int looks = 1;; ++looks) {
            if (crew_.Quitting()) return false;
            if (ready()) return true;
            Wait(looks, 64);
            if (looks % 16 == 0 && std::chrono::steady_clock::now() >= giveUp) break;
        }
        return !crew_.Park(ready);
    }

    void Work(int k)
    {
        // Each thread starts looking at its own part of the screen, so they seldom meet.
        const int first = k * kBands / (kMaxThreads - 1);
        for (;;) {
            const uint64_t seen = published_.load();
            bool drew = false;
            if (Taking(k)) {
                for (int i = 0; i < kBands; ++i) {
                    Band& b = bands_[(first + i) % kBands];
                    if (b.done.load(std::memory_order_relaxed) < seen) drew = TakeBand(b) || drew;
                }
            }
            if (!drew && !WaitForDraws(k, seen)) return;
        }
    }

    Crew crew_;
    std::atomic<bool> held_{false};
    std::atomic<uint64_t> published_{0};
    uint64_t freed_ = 0;  // draws before this are done and released (the game's thread only)
    std::unique_ptr<QueuedDraw> slots_[kSlots];
    Band bands_[kBands];
};

DrawQueue& Queue()
{
    static DrawQueue queue;
    return queue;
}

}  // namespace

int DrawThreads()
{
    return Threads().load(std::memory_order_relaxed);
}

void SetDrawThreads(int n)
{
    FlushDraws();
    Threads().store(std::clamp(n, 1, kMaxThreads));
    Queue().Wake();
}

void QueueDraw(std::unique_ptr<QueuedDraw> draw, bool small)
{
    Queue().Add(std::move(draw), small);
}

void FlushDraws()
{
    Queue().Flush();
}

uint64_t DrawsQueued()
{
    return Queue().Queued();
}

uint64_t DrawsSettled()
{
    return Queue().Settled();
}

void ForEachBand(int begin, int end, int threads, int minRows, BandFn band, void* ctx)
{
    threads = std::min(threads, kMaxThreads);
    // A few bands a thread, so a thread that starts late finds work left and a slow band does
    // not hold the others up.
    const int bands = std::min((end - begin) / std::max(minRows, 1), 3 * threads);
    if (threads <= 1 || bands <= 1) {
        band(ctx, begin, end);
        return;
    }
    Pool().Run(begin, end, bands, threads, band, ctx);
}

}  // namespace kit

int KitTest_SetDrawThreads(int threads)
{
    if (threads != 0) kit::SetDrawThreads(threads);
    return kit::DrawThreads();
}

void KitTest_HoldDrawThreads(bool hold)
{
    kit::Queue().Hold(hold);
}
