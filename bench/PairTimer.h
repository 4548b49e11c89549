#pragma once
// Times one step on a large bill or list and the same step on a small one, per iteration, in
// the thread's processor time (so that other work on a shared machine does not tilt the
// ratio), and reports the means and large/small as "ratio".
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace qv::bench {

// Seconds of processor time this thread has used.
inline double Cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class PairTimer {
  public:
    template <class L, class S>
    void Time(L&& large, S&& small) {
        const double t0 = Cpu();
        large();
        const double t1 = Cpu();
        small();
        const double t2 = Cpu();
        large_ += t1 - t0;
        small_ += t2 - t1;
    }
    void Report(benchmark::State& state, const char* unit, double scale) const {
        const double n = static_cast<double>(state.iterations());
        state.counters[std::string("large_") + unit] = scale * large_ / n;
        state.counters[std::string("small_") + unit] = scale * small_ / n;
        state.counters["ratio"] = large_ / small_;
    }

  private:
    double large_ = 0;
    double small_ = 0;
};

}  // namespace qv::bench
