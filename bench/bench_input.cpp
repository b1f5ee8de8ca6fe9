#include <benchmark/benchmark.h>

#include "platform/input/InputState.h"

using namespace engine;

namespace {

// Quick taps of one finger, all in one frame (a replayed script or a flood of touch events):
// the cost should grow with the taps, not with their square.
void BM_TapsInOneFrame(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    InputState input;
    for (auto _ : state) {
        input.BeginFrame();
        for (int i = 0; i < taps; ++i) {
            input.Apply(InputEvent::Touch(InputEvent::Type::TouchDown, 1, {1.0f, 1.0f}));
            input.Apply(InputEvent::Touch(InputEvent::Type::TouchUp, 1, {1.0f, 1.0f}));
        }
        benchmark::DoNotOptimize(input.touchCount());
    }
    state.SetComplexityN(taps);
}
BENCHMARK(BM_TapsInOneFrame)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();

}  // namespace
