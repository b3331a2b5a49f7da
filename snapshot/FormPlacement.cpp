#include "snapshot/FormPlacement.h"

#include "platform/Profile.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>
#include <utility>

namespace {

// A stored position is used only when the window would still appear on one of today's screens (a monitor may
// have gone since the last run).
bool OnSomeScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(frame)) {
            return true;
        }
    }
    return false;
}

QPoint CentredOn(const QScreen* screen, const QSize& frameSize) {
    const QRect area = screen->availableGeometry();
    return area.topLeft() +
           QPoint((area.width() - frameSize.width()) / 2, (area.height() - frameSize.height()) / 2);
}

} // namespace

FormPlacement::FormPlacement(QWidget* form, QString section)
    : QObject(form), form_(form), section_(std::move(section)) {}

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

void FormPlacement::RestorePlacement() {
    if (!active_ || restored_) {
        return;
    }
    restored_ = true;
    const std::string section = section_.toStdString();
    const auto document = platform::ProfileDocument::Load(snapshot::LocalPath(iniFileName_));
    const auto left = document.Get(section, snapshot::settings::kLeft);
    const auto top = document.Get(section, snapshot::settings::kTop);
    const QSize frameSize = form_->frameGeometry().size();
    if (left && top) {
        const QPoint stored(document.GetInt(section, snapshot::settings::kLeft, 0),
                            document.GetInt(section, snapshot::settings::kTop, 0));
        if (OnSomeScreen(QRect(stored, frameSize))) {
            form_->move(stored);
            return;
        }
    }
    const QScreen* screen = form_->screen() != nullptr ? form_->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        form_->move(CentredOn(screen, frameSize));
    }
}

void FormPlacement::SavePlacement() {
    if (!active_ || saved_) {
        return;
    }
    saved_ = true;
    const std::string path = snapshot::LocalPath(iniFileName_);
    const std::string section = section_.toStdString();
    auto document = platform::ProfileDocument::Load(path);
    document.Set(section, snapshot::settings::kLeft, std::to_string(form_->x()));
    document.Set(section, snapshot::settings::kTop, std::to_string(form_->y()));
    // The position is a convenience; a settings file that cannot be written is not worth a message.
    document.Save(path);
}
