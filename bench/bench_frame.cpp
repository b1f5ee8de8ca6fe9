#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.h"

using namespace engine;

// Counts heap allocations, to show the warm frame makes none.
static std::atomic<long long> g_allocations{0};

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced operator new above takes its memory from malloc, so free is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class Busy : public Behaviour {
public:
    Busy() { RegisterMethod("Ping", [this] { ++pings; }); }
    void Update() override { transform().Translate({0.0f, 0.0f, 0.001f}); }
    void FixedUpdate() override { ++steps; }
    Routine Wait() {
        while (true) co_await WaitForSeconds{1000.0f};
    }
    int pings = 0;
    int steps = 0;
};

// One headless frame with 2,000 live behaviours and 500 pending delayed calls and routines.
void BM_HeadlessFrame(benchmark::State& state) {
    Runtime runtime;
    std::vector<Busy*> busy;
    for (int i = 0; i < 2000; ++i) busy.push_back(GameObject::Create("busy")->AddComponent<Busy>());
    for (int i = 0; i < 250; ++i) {
        busy[static_cast<std::size_t>(i)]->InvokeRepeating("Ping", 1000.0f, 1.0f);
        busy[static_cast<std::size_t>(i)]->StartCoroutine(busy[static_cast<std::size_t>(i)]->Wait());
    }
    for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0 / 60.0);
    long long before = g_allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
