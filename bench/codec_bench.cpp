// The cost of the codec layer's road to the emulated card: one driver request, one read-modify-write of a
// register, and a level change as the console makes it (two SetDestinationVolume calls, left then right).
// The goal for a level change is under 10 us; the AC-link of a real card needs at least 83 us for the same
// four register accesses. The card lives in a runtime folder of the benchmark's own.
#include "bench/BenchCard.h"
#include "codec/Ac97.h"
#include "driver/DeviceDriver.h"
#include "driver/DriverRequest.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

using bench::PrivateCard;

void OneDriverRequest(benchmark::State& state) {
    PrivateCard card;
    const auto channel = driver::DriverTable::Open(driver::kCardDeviceName);
    if (!card.Ready() || !channel) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    const auto request = driver::DriverRequest::Read(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8).Encode();
    std::uint8_t status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(channel->Control(driver::kPortRequestCode, request.data(),
                                                  driver::kDriverRequestSize, &status, 1));
    }
    channel->Close();
}
BENCHMARK(OneDriverRequest);

void ModifyRegister(benchmark::State& state) {
    PrivateCard card;
    Ac97 codec;
    if (!card.Ready() || !codec.Open()) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    std::uint16_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.ModifyRegister(0x10, value++, 0x1F00));
    }
}
BENCHMARK(ModifyRegister);

// One driver request's time on this machine as it is loaded now, so that a level change can be told in
// requests' worth, a figure that holds on a busy machine too.
double RequestNanoseconds() {
    const auto channel = driver::DriverTable::Open(driver::kCardDeviceName);
    if (!channel) {
        return 0;
    }
    const auto request = driver::DriverRequest::Read(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8).Encode();
    std::uint8_t status = 0;
    constexpr int kRounds = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        channel->Control(driver::kPortRequestCode, request.data(), driver::kDriverRequestSize, &status, 1);
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    channel->Close();
    return elapsed.count() / kRounds;
}

void LevelChange(benchmark::State& state) {
    PrivateCard card;
    const double request = card.Ready() ? RequestNanoseconds() : 0;
    if (request <= 0) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    bench::LevelChanges(state);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0) {
        // The design's ten requests (two read-modify-writes) and a little arithmetic.
        state.counters["requests_per_change"] =
            elapsed.count() / static_cast<double>(state.iterations()) / request;
    }
}
BENCHMARK(LevelChange);

} // namespace

BENCHMARK_MAIN();
