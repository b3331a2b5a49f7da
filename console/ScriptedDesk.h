#pragma once

#include <QString>
#include <variant>

// The desk driven from outside (the session bus, the command line): its controls by name and its snapshots
// by name, each change an ordinary change of the desk, shown and saved at rest like a change by hand. Every
// refusal is a one-line reason, and a refused request changes nothing.
namespace console {

class DeskSession;

// Empty when the control was set.
QString SetControl(DeskSession& session, const QString& key, const QString& value);
std::variant<int, QString> GetControl(const DeskSession& session, const QString& key);
// Loads the named snapshot of the working folder as File > Open does. Empty when it was loaded.
QString RecallSnapshot(DeskSession& session, const QString& name);
// The same refusals as RecallSnapshot, for a folder, without changing anything (the file is read as a load
// reads it); without a folder only the name is judged.
QString CheckRecall(const QString& folder, const QString& name);

} // namespace console
