#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The helper programs of the drills are built beside the test programs.
inline QString BesideThisProgram(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// Every program of ours that a test starts drives the emulated card: with no device named, `auto` would take
// a real AC97 card of the machine and change its user's mixer. Put last, the option leaves the first
// argument to carry HIDE and EXIT.
inline constexpr char kEmulatedCardOption[] = "--device=emulated";

inline QStringList OnTheEmulatedCard(QStringList arguments) {
    arguments.append(QLatin1String(kEmulatedCardOption));
    return arguments;
}
