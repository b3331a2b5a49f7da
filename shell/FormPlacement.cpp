#include "shell/FormPlacement.h"

#include "platform/Settings.h"
#include "shell/WindowPlace.h"
#include "snapshot/ProgramFiles.h"

#include <QWidget>
#include <string>

using platform::Setting;

FormPlacement::FormPlacement(QWidget* form) : QObject(form), form_(form), placer_(form) {}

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
    const platform::Settings settings(snapshot::LocalPath(iniFileName_));
    // Nothing of the frame is known before the first show: without a window manager there is none, and with
    // one the placer corrects the estimate once the window is framed.
    if (settings.Stored(Setting::WindowLeft) && settings.Stored(Setting::WindowTop)) {
        placer_.PlaceAt(QPoint(settings.Number(Setting::WindowLeft), settings.Number(Setting::WindowTop)),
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
    const QPoint corner = form_->frameGeometry().topLeft();
    // The position is a convenience; a settings file that cannot be written is not worth a message.
    platform::Settings(snapshot::LocalPath(iniFileName_))
        .Set({{Setting::WindowLeft, std::to_string(corner.x())},
              {Setting::WindowTop, std::to_string(corner.y())}});
}
