#include "app/ScriptLine.h"

#include "app/OneLine.h"
#include "app/SingleDesk.h"
#include "console/DeskSession.h"
#include "console/ScriptedDesk.h"
#include "desk/Controls.h"
#include "shell/SessionBus.h"
#include "snapshot/ProgramFiles.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <ostream>
#include <variant>

namespace app {

namespace {

constexpr int kCallTimeoutMs = 20000;

struct Option {
    const char* name;
    ScriptStep::Kind kind;
};
constexpr Option kOptions[] = {{"--set", ScriptStep::Kind::Set},
                               {"--get", ScriptStep::Kind::Get},
                               {"--recall", ScriptStep::Kind::Recall}};

void Line(std::ostream& stream, const QString& text) {
    stream << text.toLocal8Bit().constData() << '\n';
}

// Refusals are one line, as a script's log shows them.
void RefusalLine(std::ostream& stream, const QString& reason) {
    Line(stream, QStringLiteral("Orvalo: ") + OneLine(reason));
}

std::variant<ScriptStep, QString> StepOf(ScriptStep::Kind kind, const QString& option, const QString& text) {
    if (kind != ScriptStep::Kind::Set) {
        return ScriptStep{kind, text, QString()};
    }
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        return QCoreApplication::translate("app::ScriptLine", "%1 takes KEY=VALUE, not '%2'")
            .arg(option, text);
    }
    return ScriptStep{kind, text.left(equals), text.mid(equals + 1)};
}

// What an option given last, without its value, lacks.
QString Missing(ScriptStep::Kind kind) {
    switch (kind) {
    case ScriptStep::Kind::Set:
        return QCoreApplication::translate("app::ScriptLine", "%1 needs KEY=VALUE");
    case ScriptStep::Kind::Get:
        return QCoreApplication::translate("app::ScriptLine", "%1 needs a KEY");
    case ScriptStep::Kind::Recall:
        break;
    }
    return QCoreApplication::translate("app::ScriptLine", "%1 needs a snapshot's NAME");
}

// The words of the first argument's own kind ("hide", "/Hide", "-HIDE", "exiting") and the options that are
// answered before any script: none of them is an unknown option, wherever it stands.
bool IsKnownWord(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
        return true;
    }
    const QString upper = argument.toUpper();
    if (upper.contains(QLatin1String("HIDE")) || upper.contains(QLatin1String("EXIT"))) {
        return true;
    }
    for (const char* option : {"-h", "--help", "--version", "--own-mixer"}) {
        if (argument == QLatin1String(option)) {
            return true;
        }
    }
    return argument.startsWith(QLatin1String("--own-mixer=")) ||
           argument.startsWith(QLatin1String("--device="));
}

} // namespace

Script ParseScript(const QStringList& arguments) {
    Script script;
    QStringList others;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const Option* option = nullptr;
        QString text;
        bool attached = false;
        for (const Option& candidate : kOptions) {
            const QString name = QLatin1String(candidate.name);
            if (argument == name) {
                option = &candidate;
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                option = &candidate;
                text = argument.mid(name.size() + 1);
                attached = true;
            }
        }
        if (option == nullptr) {
            if (!IsKnownWord(argument)) {
                script.refused = QCoreApplication::translate("app::ScriptLine",
                                                             "unknown option '%1' (orvalo --help lists them)")
                                     .arg(argument);
                return script;
            }
            if (!argument.startsWith(QLatin1String("--device="))) {
                others.append(argument);
            }
            continue;
        }
        const QString optionName = QLatin1String(option->name);
        if (!attached) {
            if (i + 1 >= arguments.size()) {
                script.refused = Missing(option->kind).arg(optionName);
                return script;
            }
            text = arguments.at(++i);
        }
        std::variant<ScriptStep, QString> step = StepOf(option->kind, optionName, text);
        if (const auto* refused = std::get_if<QString>(&step)) {
            script.refused = *refused;
            return script;
        }
        script.steps.push_back(std::get<ScriptStep>(std::move(step)));
    }
    if (!script.steps.empty() && !others.isEmpty()) {
        script.refused =
            QCoreApplication::translate("app::ScriptLine", "'%1' cannot go with --set, --get or --recall")
                .arg(others.front());
    }
    return script;
}

QString CheckScript(const Script& script, const QString& snapshotFolder) {
    for (const ScriptStep& step : script.steps) {
        QString refused;
        switch (step.kind) {
        case ScriptStep::Kind::Set: {
            const auto parsed = desk::ParseControlValue(step.key, step.value);
            if (const auto* reason = std::get_if<QString>(&parsed)) {
                refused = *reason;
            }
            break;
        }
        case ScriptStep::Kind::Get:
            if (!desk::IsControlKey(step.key)) {
                refused = std::get<QString>(desk::ParseControlValue(step.key, QString()));
            }
            break;
        case ScriptStep::Kind::Recall:
            refused = console::CheckRecall(snapshotFolder, step.key);
            break;
        }
        if (!refused.isEmpty()) {
            return refused;
        }
    }
    return {};
}

QStringList ScriptArguments(const Script& script) {
    QStringList arguments;
    for (const ScriptStep& step : script.steps) {
        switch (step.kind) {
        case ScriptStep::Kind::Set:
            arguments << QStringLiteral("--set") << step.key + QLatin1Char('=') + step.value;
            break;
        case ScriptStep::Kind::Get:
            arguments << QStringLiteral("--get") << step.key;
            break;
        case ScriptStep::Kind::Recall:
            arguments << QStringLiteral("--recall") << step.key;
            break;
        }
    }
    return arguments;
}

QString UnreachableDesk() {
    if (!shell::SessionBusExists() || !shell::SessionBus().isConnected()) {
        return QCoreApplication::translate(
            "app::ScriptLine",
            "a desk is running, but without a session bus it cannot be reached; nothing changed");
    }
    return QCoreApplication::translate("app::ScriptLine",
                                       "a desk is running, but it did not answer on the session bus in time; "
                                       "nothing changed");
}

int SendToRunningDesk(const Script& script, std::ostream& out, std::ostream& err) {
    if (!shell::SessionBusExists() || !shell::SessionBus().isConnected()) {
        RefusalLine(err, UnreachableDesk());
        return kScriptFailed;
    }
    // The whole line in one call: the desk judges every step before it runs the first.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(SingleDesk::kServiceName), QLatin1String(SingleDesk::kPath),
        QLatin1String(SingleDesk::kInterface), QStringLiteral("Run"));
    call << ScriptArguments(script);
    const QDBusMessage reply = shell::SessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        RefusalLine(err, reply.errorMessage());
        return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs") ? kScriptRefused
                                                                                            : kScriptFailed;
    }
    if (!reply.arguments().isEmpty()) {
        for (const int value : qdbus_cast<QList<int>>(reply.arguments().front())) {
            out << value << '\n';
        }
    }
    return kScriptDone;
}

int RunOnDesk(console::DeskSession& session, const Script& script, std::ostream& out, std::ostream& err) {
    const ScriptOutcome outcome = RunScript(session, script);
    if (!outcome.refused.isEmpty()) {
        RefusalLine(err, outcome.refused);
        return kScriptRefused;
    }
    for (const int value : outcome.values) {
        out << value << '\n';
    }
    out.flush();
    return kScriptDone;
}

ScriptOutcome RunScript(console::DeskSession& session, const Script& script) {
    ScriptOutcome outcome;
    outcome.refused =
        script.refused.isEmpty() ? CheckScript(script, session.Snapshots().WorkingDir()) : script.refused;
    if (!outcome.refused.isEmpty()) {
        return outcome;
    }
    for (const ScriptStep& step : script.steps) {
        QString refused;
        switch (step.kind) {
        case ScriptStep::Kind::Set:
            refused = console::SetControl(session, step.key, step.value);
            break;
        case ScriptStep::Kind::Get: {
            const std::variant<int, QString> value = console::GetControl(session, step.key);
            if (const auto* reason = std::get_if<QString>(&value)) {
                refused = *reason;
            } else {
                outcome.values.push_back(std::get<int>(value));
            }
            break;
        }
        case ScriptStep::Kind::Recall:
            refused = console::RecallSnapshot(session, step.key);
            break;
        }
        if (!refused.isEmpty()) {
            outcome.refused = refused;
            return outcome;
        }
    }
    return outcome;
}

QString ScriptUsage() {
    QString usage = QCoreApplication::translate(
        "app::ScriptLine",
        "\n"
        "Driving the desk from a script or a hotkey (the running desk, else the last desk\n"
        "without a window, saved again as Last.ovs):\n"
        "  --set KEY=VALUE  set a control; repeat for more, applied in order. VALUE is\n"
        "             the control's units as a snapshot stores them (a fader's step, a\n"
        "             pan -30..30, even, 0 or 1 for a switch, 0..3 for 3D), +N or -N to\n"
        "             move it (a pan is always absolute), or a fader's level as e.g. -9dB\n"
        "  --get KEY  print a control's value\n"
        "  --recall NAME  load NAME.ovs from the working folder\n"
        "  Bad input writes one line to standard error, changes nothing, status 2.\n"
        "Keys:\n");
    QString line = QStringLiteral(" ");
    for (const QString& key : desk::ControlKeys()) {
        if (line.size() + 1 + key.size() > 78) {
            usage += line + QLatin1Char('\n');
            line = QStringLiteral(" ");
        }
        line += QLatin1Char(' ') + key;
    }
    return usage + line + QLatin1Char('\n');
}

} // namespace app
