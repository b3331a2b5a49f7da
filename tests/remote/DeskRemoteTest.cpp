/*
 * Sends requests through DeskRemote::Set and reads the outcome in three places: the desk's state,
 * the register writes of the card and the messages collected in told. Changes made directly on the
 * desk must arrive in told just like those made by a request. The last test reads the descriptions
 * a remote gets: controls, names and language.
 */
#include "remote/DeskRemote.h"

#include "desk/ControlChanges.h"
#include "desk/Controls.h"
#include "remote/ChangeStream.h"
#include "tests/desk/DeskFixture.h"

#include <QJsonArray>
#include <vector>

// The desk as a remote's server sees it: the keys, units and refusals of --set, a refused request
// changing nothing, and one message per change of the desk from any source.
namespace {

class DeskRemoteTest : public DeskFixture {
protected:
    // Connected in the constructor's body, when told already exists; each message is appended, so
    // told keeps their order.
    DeskRemoteTest() {
        QObject::connect(&stream, &remote::ChangeStream::changed,
                         [this](const QJsonObject& changed) { told.push_back(changed); });
    }

    // Reads the desk itself and not the remote's answer, so a request that only claims success is
    // noticed.
    int Value(const char* key) const { return desk::ControlValue(desk.State(), QLatin1String(key)); }

    // The order of these members matters: the stream takes changes by reference, and access takes
    // the stream.
    desk::ControlChanges changes{desk};
    remote::ChangeStream stream{desk, changes};
    remote::DeskRemote access{desk, stream, QStringLiteral("de"), [](const QList<remote::Device>&) {}};
    std::vector<QJsonObject> told;
};

TEST_F(DeskRemoteTest, valuesAreTakenAsTheCommandLineTakesThem) {
    struct Case {
        QJsonObject set;
        const char* key;
        int value;
    };
    // The cases run in order on one desk. A signed text is a step from the current value, so "-2"
    // after 20 gives 18. A text in dB names a level: "-9dB" on the master is 25, six steps of 1.5
    // dB below 31. A whole number written as 2.0 and a true are taken as 2 and 1.
    const Case cases[] = {
        {{{"Volume.Line", 20}}, "Volume.Line", 20},
        {{{"Volume.Line", "-2"}}, "Volume.Line", 18},
        {{{"Volume.Master", "-9dB"}}, "Volume.Master", 25},
        {{{"Pan.Cd", -10}}, "Pan.Cd", -10},
        {{{"Mute.Aux", true}}, "Mute.Aux", 1},
        {{{"3D", 2.0}}, "3D", 2},
        {{{"Record.Cd", 1}}, "Record.Cd", 1},
    };
    for (const Case& c : cases) {
        // An empty string means that the request was accepted; otherwise it holds the reason.
        EXPECT_EQ(access.Set(c.set), QString()) << c.key;
        EXPECT_EQ(Value(c.key), c.value) << c.key;
    }
}

TEST_F(DeskRemoteTest, aRefusedRequestChangesNothingAndSaysWhy) {
    // A known level is set first and both records are emptied, so whatever is found at the end
    // comes from the refused requests.
    desk.SetLevel(desk::Line, 10);
    card.clearRecords();
    told.clear();
    struct Case {
        QJsonObject set;
        const char* reason;
    };
    // The first two requests also hold a valid Volume.Line, which sorts before the bad key. All
    // entries must therefore be checked before one is applied, or the level would end at 20
    // instead of 10. Pan.Line refuses 3 because pans go in steps of 2.
    const Case cases[] = {
        {{{"Volume.Line", 20}, {"Volume.Nothing", 1}}, "unknown control 'Volume.Nothing'"},
        {{{"Volume.Line", 20}, {"Volume.Master", 32}}, "32 is out of range for Volume.Master (0 to 31)"},
        {{{"Volume.Line", 1.5}}, "'1.5' is not a value for Volume.Line"},
        {{{"Volume.Line", QJsonValue()}}, "'null' is not a value for Volume.Line"},
        {{{"Volume.Line", QJsonArray{1}}}, "is not a value for Volume.Line"},
        {{{"Pan.Line", 3}}, "'3' is not a value for Pan.Line"},
        {{}, "nothing to set"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(access.Set(c.set).contains(QLatin1String(c.reason))) << c.reason;
    }
    EXPECT_EQ(Value("Volume.Line"), 10);
    // Even a write that was undone afterwards would leave a record here.
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_TRUE(told.empty());
}

TEST_F(DeskRemoteTest, everyChangeFromAnySourceIsToldOnceWithWhatChanged) {
    access.Set({{"Solo.Cd", 1}});
    desk.SetLevel(desk::Line, 3);
    // Setting 3 again changes nothing, so only the solo and the first level are told.
    desk.SetLevel(desk::Line, 3);
    ASSERT_EQ(told.size(), 2u) << "nothing told for a value that stayed";
    EXPECT_EQ(told[0].value(QLatin1String("Solo.Cd")), 1);
    // The mutes that follow from a solo travel in the same message as the solo.
    EXPECT_EQ(told[0].value(QLatin1String("Mute.Line")), 1) << "with the solo's rules";
    EXPECT_FALSE(told[0].contains(QLatin1String("Mute.Cd")));
    EXPECT_EQ(told[1], (QJsonObject{{"Volume.Line", 3}}));
}

TEST_F(DeskRemoteTest, theControlsComeInTheDesksOrderWithTheirRangesAndAccessibleNames) {
    const QJsonArray controls = access.Controls();
    ASSERT_EQ(controls.size(), desk::ControlKeys().size());
    const QJsonObject line = controls.first().toObject();
    EXPECT_EQ(line.value(QLatin1String("key")), QStringLiteral("Volume.Line"));
    EXPECT_EQ(line.value(QLatin1String("high")), 31);
    const QJsonArray decibels = line.value(QLatin1String("decibels")).toArray();
    // Levels run from 0 to 31, hence 32 entries; the last belongs to level 31.
    ASSERT_EQ(decibels.size(), 32) << "a level in dB for each step";
    EXPECT_EQ(decibels.last(), 12.0);
    const auto pan = std::find_if(controls.begin(), controls.end(), [](const QJsonValue& control) {
        return control[QLatin1String("key")] == QLatin1String("Pan.Line");
    });
    ASSERT_NE(pan, controls.end());
    EXPECT_EQ(pan->toObject().value(QLatin1String("step")), 2);
    EXPECT_FALSE(pan->toObject().contains(QLatin1String("decibels")));
    const QJsonObject names = access.Names();
    EXPECT_EQ(names.value(QLatin1String("Volume.Line")), QStringLiteral("Line level"));
    EXPECT_EQ(names.value(QLatin1String("Mute.Cd")), QStringLiteral("CD mute"));
    EXPECT_EQ(names.value(QLatin1String("Boost")), QStringLiteral("Mic boost"));
    EXPECT_EQ(names.value(QLatin1String("Volume.PCM")), QStringLiteral("Emu Out level"));
    EXPECT_EQ(names.size(), controls.size());
    EXPECT_EQ(access.Language(), QStringLiteral("de"));
}

} // namespace
