#pragma once

#include <QCoreApplication>
#include <QString>

// The helper programs of the drills are built beside the test programs.
inline QString BesideThisProgram(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}
