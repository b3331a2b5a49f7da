#include "midi/ControlSurface.h"

#include "FakeDesk.h"

#include <gtest/gtest.h>

namespace {

using midi::Message;
using miditest::Cc;
using miditest::Note;

const std::vector<std::pair<std::string, std::string>> kMap = {
    {"Volume.Line", "CC 1 0"}, {"Volume.Input", "CC 1 1"},   {"Pan.Line", "CC 1 16"},
    {"Mute.Line", "CC 1 48"},  {"Mute.Cd", "CC 1 49 Latch"}, {"3D", "CC 1 50"},
};

class ControlSurfaceTest : public ::testing::Test {
protected:
    ControlSurfaceTest() {
        desk.surface = &surface;
        Map(kMap);
    }

    void Map(const std::vector<std::pair<std::string, std::string>>& entries) {
        surface.SetMap(midi::MidiMap(entries, desk.Controls()));
    }

    // One message, then the turn of the event loop that applies it.
    void Play(const Message& message) {
        surface.Receive(message);
        surface.Apply();
    }

    miditest::FakeDesk desk;
    miditest::FakeSink sink;
    midi::ControlSurface surface{desk, sink};
};

struct Step {
    Message message;
    int expected; // the control's value afterwards
};

struct Scenario {
    const char* name;
    const char* key;
    int start;
    std::vector<Step> steps;
};

void RunScenarios(miditest::FakeDesk& desk, const std::vector<Scenario>& scenarios,
                  const std::function<void(const Message&)>& play) {
    for (const Scenario& s : scenarios) {
        desk.Change(s.key, s.start);
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            play(s.steps[i].message);
            EXPECT_EQ(desk.Value(s.key), s.steps[i].expected) << s.name << ", step " << i;
        }
    }
}

TEST_F(ControlSurfaceTest, switchesToggleOnAPressAndLatchFollowTheLevel) {
    RunScenarios(desk,
                 {
                     {"press and release toggle once",
                      "Mute.Line",
                      0,
                      {{Cc(1, 48, 127), 1}, {Cc(1, 48, 0), 1}, {Cc(1, 48, 127), 0}, {Cc(1, 48, 0), 0}}},
                     {"a held value is one press",
                      "Mute.Line",
                      0,
                      {{Cc(1, 48, 100), 1}, {Cc(1, 48, 64), 1}, {Cc(1, 48, 63), 1}, {Cc(1, 48, 64), 0}}},
                     {"latch follows the level",
                      "Mute.Cd",
                      0,
                      {{Cc(1, 49, 64), 1}, {Cc(1, 49, 127), 1}, {Cc(1, 49, 63), 0}, {Cc(1, 49, 0), 0}}},
                     {"other channels and controllers do nothing",
                      "Mute.Line",
                      0,
                      {{Cc(2, 48, 127), 0}, {Cc(1, 47, 127), 0}, {Note(1, 48, 127), 0}}},
                 },
                 [&](const Message& m) { Play(m); });

    Map({{"Mute.Line", "Note 1 36"}, {"3D", "Note 1 37"}});
    RunScenarios(
        desk,
        {
            {"a note-on toggles, a note-off does nothing",
             "Mute.Line",
             0,
             {{Note(1, 36, 1), 1}, {Note(1, 36, 0), 1}, {Note(1, 36, 90), 0}}},
            {"a note steps through the 3D modes",
             "3D",
             2,
             {{Note(1, 37, 127), 3}, {Note(1, 37, 127), 0}, {Note(1, 37, 0), 0}, {Note(1, 37, 127), 1}}},
        },
        [&](const Message& m) { Play(m); });
}

TEST_F(ControlSurfaceTest, relativePansStepFromWhereTheKnobIs) {
    Map({{"Pan.Line", "CC 1 16 Relative"}});
    RunScenarios(desk,
                 {{"steps right and left, stopping at the ends",
                   "Pan.Line",
                   15,
                   {{Cc(1, 16, 1), 16},
                    {Cc(1, 16, 3), 19},
                    {Cc(1, 16, 127), 18},
                    {Cc(1, 16, 125), 15},
                    {Cc(1, 16, 63), 30},
                    {Cc(1, 16, 65), 0},
                    {Cc(1, 16, 64), 0},
                    {Cc(1, 16, 0), 0},
                    {Cc(1, 16, 2), 2}}}},
                 [&](const Message& m) { Play(m); });
}

TEST_F(ControlSurfaceTest, pickUpWaitsUntilTheSurfaceMeetsTheDesk) {
    surface.SetPickup(true);
    RunScenarios(
        desk,
        {
            {"from below, crossing without hitting",
             "Volume.Line",
             20,
             {{Cc(1, 0, 0), 20}, {Cc(1, 0, 40), 20}, {Cc(1, 0, 78), 20}, {Cc(1, 0, 90), 22}}},
            {"from above, reaching exactly",
             "Volume.Line",
             10,
             {{Cc(1, 0, 127), 10}, {Cc(1, 0, 100), 10}, {Cc(1, 0, 41), 10}, {Cc(1, 0, 37), 9}}},
            {"the first value after the desk moved must meet it", "Volume.Line", 5, {{Cc(1, 0, 127), 5}}},
            {"a knob too", "Pan.Line", 15, {{Cc(1, 16, 0), 15}, {Cc(1, 16, 127), 30}, {Cc(1, 16, 0), 0}}},
            {"switches and the 3D button never wait", "3D", 0, {{Cc(1, 50, 127), 3}}},
        },
        [&](const Message& m) { Play(m); });

    // Once taken over, a change of the desk from elsewhere lets go of the surface again.
    desk.Change("Volume.Line", 31);
    Play(Cc(1, 0, 20));
    EXPECT_EQ(desk.Value("Volume.Line"), 31);

    surface.SetPickup(false);
    RunScenarios(desk, {{"without pick-up the desk jumps", "Volume.Line", 20, {{Cc(1, 0, 0), 0}}}},
                 [&](const Message& m) { Play(m); });
}

TEST_F(ControlSurfaceTest, feedbackSendsEveryOtherChangeOnce) {
    surface.SetPickup(false);
    desk.Change("Volume.Line", 10);
    desk.Change("Volume.Line", 10);
    desk.Change("Mute.Line", 1);
    desk.Change("Pan.Line", 0);
    desk.Change("Volume.Input", 15); // as it was: no change, nothing sent
    desk.Change("3D", 2);
    EXPECT_EQ(sink.sent, (std::vector<Message>{Cc(1, 0, 41), Cc(1, 48, 127), Cc(1, 16, 0), Cc(1, 50, 85)}));

    // What the surface moved is not sent back, but what it moved on the way is.
    sink.sent.clear();
    Play(Cc(1, 0, 127));
    Play(Cc(1, 49, 127));
    EXPECT_EQ(desk.Value("Volume.Line"), 31);
    EXPECT_TRUE(sink.sent.empty());
    desk.Change("Volume.Line", 31);
    EXPECT_TRUE(sink.sent.empty());
    desk.Change("Volume.Line", 30);
    EXPECT_EQ(sink.sent, (std::vector<Message>{Cc(1, 0, 123)}));

    Map({{"Solo.Cd", "Note 1 36"}, {"Mute.Cd", "Note 1 37"}});
    sink.sent.clear();
    desk.Change("Mute.Cd", 0);
    EXPECT_EQ(sink.sent, (std::vector<Message>{Note(1, 37, 0)}));
}

TEST_F(ControlSurfaceTest, aConnectingSurfaceGetsTheWholeMappedDesk) {
    desk.Change("Volume.Line", 0);
    desk.Change("Mute.Cd", 1);
    sink.sent.clear();
    surface.SendDesk();
    EXPECT_EQ(sink.sent, (std::vector<Message>{Cc(1, 0, 0), Cc(1, 1, 127), Cc(1, 16, 64), Cc(1, 48, 0),
                                               Cc(1, 49, 127), Cc(1, 50, 0)}));
}

TEST_F(ControlSurfaceTest, aFloodAppliesOnlyTheLatestValuePerControl) {
    surface.SetPickup(false);
    for (int i = 0; i < 10000; ++i) {
        const int sweep = i % 254 < 127 ? i % 254 : 253 - i % 254;
        surface.Receive(Cc(1, 0, sweep));
        surface.Receive(Cc(1, 1, 127 - sweep));
    }
    surface.Receive(Cc(1, 0, 64));
    surface.Receive(Cc(1, 1, 0));
    surface.Apply();
    EXPECT_EQ(desk.sets, 2);
    EXPECT_EQ(desk.Value("Volume.Line"), 16);
    EXPECT_EQ(desk.Value("Volume.Input"), 0);

    // Presses within one turn still count one by one.
    desk.sets = 0;
    for (int i = 0; i < 3; ++i) {
        surface.Receive(Cc(1, 48, 127));
        surface.Receive(Cc(1, 48, 0));
    }
    surface.Apply();
    EXPECT_EQ(desk.Value("Mute.Line"), 1);
    EXPECT_EQ(desk.sets, 1);
}

TEST_F(ControlSurfaceTest, learnBindsTheNextControlOrNotePress) {
    std::vector<std::string> learned;
    surface.onLearned = [&](const std::string& key, const midi::Binding& binding,
                            const std::vector<std::string>& taken) {
        learned.push_back(key + "=" + midi::FormatBinding(binding));
        learned.insert(learned.end(), taken.begin(), taken.end());
    };
    surface.Learn("Mute.Cd");
    ASSERT_EQ(surface.Learning(), "Mute.Cd");
    Play(Note(2, 40, 0)); // a release is no choice
    Play(Cc(1, 0, 5));    // the Line fader's control: taken from it, and it moves nothing
    EXPECT_FALSE(surface.Learning().has_value());
    EXPECT_EQ(learned, (std::vector<std::string>{"Mute.Cd=CC 1 0", "Volume.Line"}));
    EXPECT_EQ(desk.Value("Volume.Line"), 31);
    EXPECT_EQ(surface.Map().Find("Volume.Line"), nullptr);
    Play(Cc(1, 0, 127));
    EXPECT_EQ(desk.Value("Mute.Cd"), 1);

    surface.Learn("3D");
    surface.CancelLearn();
    surface.Learn("No.Such");
    EXPECT_FALSE(surface.Learning().has_value());
    Play(Note(1, 36, 100));
    EXPECT_EQ(learned.size(), 2u);
}

TEST_F(ControlSurfaceTest, aProgramChangeComesAfterWhatArrivedBeforeItAndIsNeverLearned) {
    surface.SetPickup(false);
    desk.Change("Volume.Line", 0);
    std::vector<std::pair<int, int>> programs; // (program, Line's level when it came)
    surface.onProgramChange = [&](int program) { programs.emplace_back(program, desk.Value("Volume.Line")); };
    surface.Receive(Cc(1, 0, 127));
    surface.Receive(Message{midi::MessageKind::Program, 0, 4, 0});
    EXPECT_EQ(programs, (std::vector<std::pair<int, int>>{{4, 31}}));

    surface.Learn("Volume.Input");
    surface.Receive(Message{midi::MessageKind::Program, 0, 1, 0});
    EXPECT_EQ(surface.Learning(), std::optional<std::string>("Volume.Input"));
    EXPECT_EQ(programs.size(), 2u);
}

} // namespace
