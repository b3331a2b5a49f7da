#include "shell/Trayicon.h"

#include "shell/NotificationArea.h"

#include <QWidget>

TTrayicon::TTrayicon(QObject* owner) : QObject(owner), icon_(new QSystemTrayIcon(this)) {
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (const auto key = KeyForActivation(reason)) {
            emit keyPressed(*key);
        }
    });
}

TTrayicon::~TTrayicon() {
    DeInstall();
}

bool TTrayicon::Install(QWidget* form, const QString& tip) {
    icon_->setIcon(form->windowIcon());
    icon_->setToolTip(tip.left(kMaxTipLength));
    if (!shell::NotificationAreaAvailable()) {
        return false;
    }
    icon_->show();
    installed_ = true;
    return true;
}

bool TTrayicon::DeInstall() {
    if (!installed_) {
        return false;
    }
    icon_->hide();
    installed_ = false;
    return true;
}

std::optional<QChar> TTrayicon::KeyForActivation(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return QChar(LeftDown);
    case QSystemTrayIcon::DoubleClick:
        return QChar(LeftDoubleClick);
    case QSystemTrayIcon::Context:
        return QChar(RightDown);
    case QSystemTrayIcon::MiddleClick:
        return QChar(MiddleDown);
    case QSystemTrayIcon::Unknown:
        break;
    }
    return std::nullopt;
}
