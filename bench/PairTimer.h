#pragma once
// Times one step on a large bill or list and the same step on a small one (or the layer beside
// the bare engine), per iteration, in the thread's processor time, so that other work on a
// shared machine does not tilt the ratio. Each iteration runs both, the first one in turn, so
// that neither always finds the caches the other left; the ratio reported is the median of the
// iterations' ratios large/small, which one disturbed iteration does not move, beside the mean
// times of both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace qv::bench {

// Seconds of processor time this thread has used.
inline double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds of wall-clock time: for work a server does in processes of its own.
inline double Wall() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class PairTimer {
  public:
    explicit PairTimer(double (*clock)() = Cpu) : clock_(clock) {}

    template <class L, class S>
    void Time(L&& large, S&& small) {
        const auto cpuOf = [this](auto& step) {
            const double t0 = clock_();
            step();
            return clock_() - t0;
        };
        double l = 0;
        double s = 0;
        if (ratios_.size() % 2 == 0) {
            l = cpuOf(large);
            s = cpuOf(small);
        } else {
            s = cpuOf(small);
            l = cpuOf(large);
        }
        large_ += l;
        small_ += s;
        ratios_.push_back(s > 0 ? l / s : 0);
    }
    // Counters "large_UNIT" and "small_UNIT" (mean seconds times scale) and "ratio".
    void Report(benchmark::State& state, const char* unit, double scale) const {
        Report(state, std::string("large_") + unit, std::string("small_") + unit, scale);
    }
    void Report(benchmark::State& state, const std::string& largeName, const std::string& smallName,
                double scale) const {
        if (ratios_.empty()) return;
        const double n = static_cast<double>(ratios_.size());
        state.counters[largeName] = scale * large_ / n;
        state.counters[smallName] = scale * small_ / n;
        std::vector<double> sorted = ratios_;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        state.counters["ratio"] = sorted[sorted.size() / 2];
    }

  private:
    double (*clock_)();
    double large_ = 0;
    double small_ = 0;
    std::vector<double> ratios_;
};

}  // namespace qv::bench
