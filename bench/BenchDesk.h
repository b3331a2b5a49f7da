#pragma once

// What the desk benchmarks share: the emulated card's state and the program's files in folders of the run,
// never the user's, and the program's settings file written with what the benchmark needs.
#include "platform/AppFolder.h"
#include "platform/Settings.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

namespace bench {

class DeskFolders {
public:
    // `name` starts each line of complaint on standard error.
    explicit DeskFolders(const char* name) : name_(name) {
        if (!runtime_.isValid() || !programFolder_.isValid()) {
            std::cerr << name_ << ": cannot create temporary folders\n";
            return;
        }
        setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::SetAppFolderForTesting(programFolder_.path().toStdString() + "/");
        ready_ = true;
    }

    bool Ready() const { return ready_; }
    // A file of this name in the run's program folder.
    QString ProgramFile(const QString& name) const { return programFolder_.filePath(name); }

    // The program's settings file with these lines; empty when it cannot be written.
    QString WriteSettings(const QByteArray& lines) const {
        const QString path = QString::fromStdString(platform::Settings::ProgramSettingsFile());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) < 0) {
            std::cerr << name_ << ": cannot write " << path.toStdString() << '\n';
            return {};
        }
        return path;
    }

private:
    const char* name_;
    QTemporaryDir runtime_;
    QTemporaryDir programFolder_;
    bool ready_ = false;
};

} // namespace bench
