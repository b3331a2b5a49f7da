// The desk following another program's change of one level on the emulated card: the look that reads only
// the registers the card reports changed, beside the look at every field the desk shows, which is what every
// notice cost before the card told which registers changed. Each iteration is the other program's write
// (the same in both) and the desk's look.
#include "bench/BenchCard.h"
#include "desk/Desk.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"

#include <QObject>
#include <benchmark/benchmark.h>
#include <string>

namespace {

template <typename Look> void FollowOutsideLevelChange(benchmark::State& state, Look look) {
    bench::PrivateCard folder;
    driver::ScopedDriver card(std::string(driver::kCardDeviceName), driver::OpenEmulatedCard);
    Ac97 codec;
    Ac97 other;
    if (!folder.Ready() || !codec.Open() || !other.Open()) {
        state.SkipWithError("the card cannot be opened");
        return;
    }
    desk::Desk desk(codec);
    desk.StartFollowing();
    int level = 0;
    for (auto _ : state) {
        other.SetDestinationVolume(Ac97::DEST_LINE, level, 3);
        look(desk);
        level = (level + 1) % 32;
    }
    benchmark::DoNotOptimize(desk.State().strips[desk::Line].level);
}

void FollowByWhatChanged(benchmark::State& state) {
    FollowOutsideLevelChange(state, [](desk::Desk& desk) { desk.FollowCard(); });
}
BENCHMARK(FollowByWhatChanged);

void FollowByLookingAtEverything(benchmark::State& state) {
    FollowOutsideLevelChange(state, [](desk::Desk& desk) { desk.StartFollowing(); });
}
BENCHMARK(FollowByLookingAtEverything);

} // namespace

BENCHMARK_MAIN();
