// The cost of the codec layer's road to the emulated card: one driver request, one read-modify-write of a
// register, and a level change as the console makes it (two SetDestinationVolume calls, left then right).
// The goal for a level change is under 10 us; the AC-link of a real card needs at least 83 us for the same
// four register accesses. The card lives in a runtime folder of the benchmark's own.
#include "bench/BenchCard.h"
#include "codec/Ac97.h"
#include "driver/DriverRequest.h"
#include "driver/choice/DriverTable.h"

#include <benchmark/benchmark.h>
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
    if (!card.Ready() || !Ac97::Open()) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    std::uint16_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ac97::ModifyRegister(0x10, value++, 0x1F00));
    }
    Ac97::Close();
}
BENCHMARK(ModifyRegister);

void LevelChange(benchmark::State& state) {
    PrivateCard card;
    if (!card.Ready()) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    bench::LevelChanges(state);
}
BENCHMARK(LevelChange);

} // namespace

BENCHMARK_MAIN();
