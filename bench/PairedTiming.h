#pragma once
// Two ways of doing the same work, timed side by side so that their ratio holds on a busy
// machine: every iteration runs both, each first in turn, on the thread's own CPU clock (time
// spent waiting for the processor counts for neither), and the ratio reported is the median of
// the iterations' ratios, which one disturbed iteration does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace qv::bench {

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Seconds of thread CPU time that one call of work takes.
template <class Work>
double CpuSecondsOf(Work&& work) {
    const double t0 = ThreadCpuSeconds();
    work();
    return ThreadCpuSeconds() - t0;
}

class PairedTiming {
  public:
    // Runs the base and the subject once each, the first one in turn, and sets the
    // iteration's manual time to the subject's.
    template <class Base, class Subject>
    void Run(benchmark::State& state, Base&& base, Subject&& subject) {
        double b = 0;
        double s = 0;
        if (ratios_.size() % 2 == 0) {
            b = CpuSecondsOf(base);
            s = CpuSecondsOf(subject);
        } else {
            s = CpuSecondsOf(subject);
            b = CpuSecondsOf(base);
        }
        base_ += b;
        subject_ += s;
        ratios_.push_back(b > 0 ? s / b : 0);
        state.SetIterationTime(s);
    }

    // Counters: the mean times of both (names given, in seconds times scale) and the median
    // ratio subject/base.
    void Report(benchmark::State& state, const std::string& baseName = "raw_ms",
                const std::string& subjectName = "layer_ms", double scale = 1e3) {
        if (ratios_.empty()) return;
        const double n = static_cast<double>(ratios_.size());
        state.counters[baseName] = scale * base_ / n;
        state.counters[subjectName] = scale * subject_ / n;
        std::vector<double> sorted = ratios_;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        state.counters["ratio"] = sorted[sorted.size() / 2];
    }

  private:
    double base_ = 0;
    double subject_ = 0;
    std::vector<double> ratios_;
};

}  // namespace qv::bench
