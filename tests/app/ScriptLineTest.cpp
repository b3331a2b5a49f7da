#include "app/ScriptLine.h"

#include "app/CommandLine.h"
#include "support/gui/TempProgramFolder.h"

#include <gtest/gtest.h>

// The script's command line, judged before any desk is reached.
namespace {

using Kind = app::ScriptStep::Kind;

QString Steps(const app::Script& script) {
    QStringList steps;
    for (const app::ScriptStep& step : script.steps) {
        const char* kind = step.kind == Kind::Set ? "set" : step.kind == Kind::Get ? "get" : "recall";
        steps << QLatin1String(kind) + QLatin1Char(' ') + step.key +
                     (step.kind == Kind::Set ? QLatin1Char('=') + step.value : QString());
    }
    return steps.join(QLatin1String(", "));
}

TEST(ScriptLineTest, optionsReadInOrderWithTheirValueAttachedOrNext) {
    struct Case {
        QStringList arguments;
        const char* steps;
        bool refused;
    };
    const Case cases[] = {
        {{"orvalo"}, "", false},
        {{"orvalo", "HIDE"}, "", false},
        {{"orvalo", "--set", "Volume.Master=-1", "--set", "Mute.Line=1"},
         "set Volume.Master=-1, set Mute.Line=1",
         false},
        {{"orvalo", "--set=Volume.Line=-9dB", "--get=Volume.Line"},
         "set Volume.Line=-9dB, get Volume.Line",
         false},
        {{"orvalo", "--device=emulated", "--recall", "Studio", "--get", "3D"},
         "recall Studio, get 3D",
         false},
        {{"orvalo", "--set", "Volume.Line=", "--recall=My Desk"}, "set Volume.Line=, recall My Desk", false},
        {{"orvalo", "--set"}, "", true},
        {{"orvalo", "--get", "3D", "--recall"}, "get 3D", true},
        {{"orvalo", "--set", "Volume.Line"}, "", true},
        {{"orvalo", "--set", "=1"}, "", true},
        {{"orvalo", "EXIT", "--get", "3D"}, "get 3D", true},
        // The first argument's words, in any spelling, and the options answered before a script are no
        // unknown options; any other word with a dash is, wherever it stands.
        {{"orvalo", "-HIDE"}, "", false},
        {{"orvalo", "--exit"}, "", false},
        {{"orvalo", "/hide", "--help", "-"}, "", false},
        {{"orvalo", "--own-mixer", "on"}, "", false},
        {{"orvalo", "--own-mixr=on"}, "", true},
        {{"orvalo", "-x"}, "", true},
        {{"orvalo", "HIDE", "--devices=hw:0"}, "", true},
        {{"orvalo", "--get", "3D", "--sett", "Boost=1"}, "get 3D", true},
        // A value that looks like an option is the value of the option before it.
        {{"orvalo", "--recall", "-x"}, "recall -x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const app::Script script = app::ParseScript(c.arguments);
        EXPECT_EQ(Steps(script), QLatin1String(c.steps));
        EXPECT_EQ(!script.refused.isEmpty(), c.refused) << script.refused.toStdString();
    }
}

TEST(ScriptLineTest, badKeysValuesAndNamesAreRefusedBeforeAnyDesk) {
    TempProgramFolder folder;
    folder.Write("Studio.ovs", "[VOLUMES]\nLine=9\n");
    const QString path = QString::fromStdString(folder.Path());
    const auto check = [&](const QStringList& arguments, const QString& snapshots = QString()) {
        return app::CheckScript(app::ParseScript(QStringList{"orvalo"} + arguments), snapshots);
    };
    EXPECT_EQ(check({"--set", "Volume.Line=3", "--get", "Pan.Cd", "--recall", "Studio"}, path), "");
    EXPECT_EQ(check({"--recall", "Elsewhere"}), "");
    EXPECT_EQ(check({"--set", "Volume.Lin=3"}), "unknown control 'Volume.Lin' (orvalo --help lists them)");
    EXPECT_EQ(check({"--get", "Pan.Mic"}), "unknown control 'Pan.Mic' (orvalo --help lists them)");
    EXPECT_EQ(check({"--set", "Volume.Line=3", "--set", "Mute.Line=2"}),
              "2 is out of range for Mute.Line (0 to 1)");
    EXPECT_EQ(check({"--set", "Volume.Line=loud"}),
              "'loud' is not a value for Volume.Line (0 to 31, +N or -N or a level in dB)");
    EXPECT_EQ(check({"--recall", "Elsewhere"}, path), "no snapshot 'Elsewhere' in " + path);
    for (const char* name : {"../Studio", "sub/Studio", "..", ""}) {
        EXPECT_EQ(check({"--recall", name}),
                  QStringLiteral("'%1' is not a snapshot name (a name without a path or ..)")
                      .arg(QString::fromUtf8(name)));
    }
}

TEST(ScriptLineTest, helpListsEveryKey) {
    const QString usage = app::UsageText("orvalo");
    for (const char* key : {"--set KEY=VALUE", "--get KEY", "--recall NAME", "Volume.Line", "Pan.Master",
                            "Mute.Input", "Record.Mic", "Boost", "3D", "Stereo"}) {
        EXPECT_TRUE(usage.contains(QLatin1String(key))) << key;
    }
}

} // namespace
