#include "shell/FormPlacement.h"

#include "platform/Profile.h"
#include "platform/SettingsFile.h"
#include "shell/WindowPlace.h"
#include "snapshot/ProgramFiles.h"

#include <QWidget>
#include <string>
#include <utility>

FormPlacement::FormPlacement(QWidget* form, QString section)
    : QObject(form), form_(form), placer_(form), section_(std::move(section)) {}

void FormPlacement::setIniFileName(const QString& iniFileName) {
    iniFileName_ = iniFileName;
}

QString FormPlacement::iniFileName() const {
    return iniFileName_;
}

bool FormPlacement::active() const {
    return active_;
}

void FormPlacement::setActive(bool active) {
    active_ = active;
}

// A window system that places windows itself reports no place worth keeping, and a window that nobody saw
// (a run without any display) has no place at all: what an earlier run stored stays for the next run that
// shows the window.
bool FormPlacement::KeepsPlaces() {
    return shell::ProgramPlacesWindows() && shell::WindowsSeen();
}

void FormPlacement::RestorePlacement() {
    if (!active_ || restored_) {
        return;
    }
    restored_ = true;
    if (!KeepsPlaces()) {
        return;
    }
    const std::string section = section_.toStdString();
    const auto document = platform::ProfileDocument::Load(snapshot::LocalPath(iniFileName_));
    const auto left = document.Get(section, platform::settings::kLeft);
    const auto top = document.Get(section, platform::settings::kTop);
    // Nothing of the frame is known before the first show: without a window manager there is none, and with
    // one the placer corrects the estimate once the window is framed.
    if (left && top) {
        placer_.PlaceAt(QPoint(document.GetInt(section, platform::settings::kLeft, 0),
                               document.GetInt(section, platform::settings::kTop, 0)),
                        QMargins());
    } else {
        placer_.Centre(QMargins());
    }
}

void FormPlacement::FrameMayHaveChanged() {
    placer_.FrameMayHaveChanged();
}

void FormPlacement::SavePlacement() {
    if (!active_ || saved_) {
        return;
    }
    saved_ = true;
    if (!KeepsPlaces()) {
        return;
    }
    const std::string path = snapshot::LocalPath(iniFileName_);
    const std::string section = section_.toStdString();
    const QPoint corner = form_->frameGeometry().topLeft();
    auto document = platform::ProfileDocument::Load(path);
    document.Set(section, platform::settings::kLeft, std::to_string(corner.x()));
    document.Set(section, platform::settings::kTop, std::to_string(corner.y()));
    // The position is a convenience; a settings file that cannot be written is not worth a message.
    document.Save(path);
}
