// The drawing threads: started on the first large draw, parked on a condition variable between
// draws, joined when the program ends. The bands of a draw are handed out one at a time from a
// counter, and the caller takes them too: when the machine is busy and the other threads are slow
// to wake, the caller simply draws more of the bands itself, so a split draw is never much slower
// than an unsplit one.
#include "Bands.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "KitTest.h"

namespace kit {

namespace {

constexpr int kMaxThreads = 8;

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

int& Threads()
{
    static int threads = DefaultThreads();
    return threads;
}

class BandPool {
public:
    ~BandPool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    void Run(int begin, int end, int bands, int threads, BandFn fn, void* ctx)
    {
        while (int(workers_.size()) < threads - 1) workers_.emplace_back([this] { Work(); });
        {
            // A thread that took the last draw too late to help may still be looking at it.
            std::unique_lock<std::mutex> lock(mutex_);
            while (active_.load(std::memory_order_acquire) != 0) {
                lock.unlock();
                std::this_thread::yield();
                lock.lock();
            }
            job_ = {fn, ctx, begin, end, bands};
            next_.store(0, std::memory_order_relaxed);
            done_.store(0, std::memory_order_relaxed);
            ++generation_;
        }
        wake_.notify_all();
        TakeBands(job_);
        while (done_.load(std::memory_order_acquire) != bands || active_.load(std::memory_order_acquire) != 0) {
            std::this_thread::yield();
        }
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

    void Work()
    {
        uint64_t seen = 0;
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_) return;
                seen = generation_;
                job = job_;
                active_.fetch_add(1, std::memory_order_acq_rel);
            }
            TakeBands(job);
            active_.fetch_sub(1, std::memory_order_acq_rel);
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    uint64_t generation_ = 0;
    Job job_;
    std::atomic<int> next_{0}, done_{0}, active_{0};
};

BandPool& Pool()
{
    static BandPool pool;
    return pool;
}

}  // namespace

int DrawThreads()
{
    return Threads();
}

void SetDrawThreads(int n)
{
    Threads() = std::clamp(n, 1, kMaxThreads);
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
