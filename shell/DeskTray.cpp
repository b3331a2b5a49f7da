#include "shell/DeskTray.h"

#include "platform/RuntimeFolder.h"
#include "shell/NotificationArea.h"
#include "shell/OnScreen.h"
#include "shell/SessionBus.h"
#include "shell/StatusNotifierItem.h"
#include "widgets/Fader.h"
#include "widgets/ProgramIcon.h"
#include "widgets/Switch.h"

#include <QCoreApplication>
#include <QFile>
#include <QSystemTrayIcon>
#include <QWheelEvent>
#include <QWidget>

namespace shell {
namespace {

// The installed theme's name of the program icon, and the sizes it is installed at.
constexpr char kIconName[] = "orvalo";
const QList<int> kIconSizes{16, 32, 48};
// The sizes panels draw items at, for the item's own theme folder.
const QList<int> kThemeSizes{16, 22, 24, 32, 48, 64};

// The level as the Line Out fader reads it out to the user, in dB.
QString LineOutLevel(const widgets::Fader& fader, const widgets::Switch& mute) {
    if (mute.stateOn()) {
        return DeskTray::tr("muted");
    }
    return fader.valueText();
}

} // namespace

DeskTray::DeskTray(const Desk& desk, QObject* parent)
    : QObject(parent), desk_(desk), toolTip_(QStringLiteral("Orvalo")) {
    WhenFirstOnScreen(desk_.window, this, [this] { ConnectToDesktop(); });
    connect(desk_.lineOut, &widgets::Fader::valueChanged, this, &DeskTray::UpdateToolTip);
    connect(desk_.lineOutMute, &widgets::Switch::toggled, this, &DeskTray::UpdateToolTip);
}

void DeskTray::ConnectToDesktop() {
    icon_ = new QSystemTrayIcon(widgets::ProgramIcon(), this);
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setToolTip(toolTip_);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) {
            desk_.showHidden();
        } else if (reason == QSystemTrayIcon::MiddleClick) {
            ToggleLineOutMute();
        }
    });
    icon_->installEventFilter(this);
    if (SessionBusExists()) {
        ConnectToPanels();
    } else {
        iconAllowed_ = true;
        ShowIcon(true);
    }
}

void DeskTray::ConnectToPanels() {
    const QDBusConnection bus = SessionBus();
    if (!bus.isConnected()) {
        iconAllowed_ = true;
        ShowIcon(true);
        return;
    }
    const QIcon programIcon = widgets::ProgramIcon();
    std::string noRuntimeFolder;
    const std::string runtimeFolder = platform::RuntimeFolder(noRuntimeFolder);
    const QString themeFolder = QFile::decodeName(runtimeFolder.c_str()) + QStringLiteral("/orvalo-icons");
    const bool themeWritten = !runtimeFolder.empty() &&
                              WriteIconTheme(programIcon, QLatin1String(kIconName), kThemeSizes, themeFolder);
    auto* object = new StatusNotifierObject(QLatin1String(kIconName), themeWritten ? themeFolder : QString(),
                                            PixmapsOf(programIcon, kIconSizes));
    item_ = new StatusNotifierItem(bus, object, this);
    connect(object, &StatusNotifierObject::activated, this, &DeskTray::Activate);
    connect(object, &StatusNotifierObject::secondaryActivated, this, &DeskTray::ToggleLineOutMute);
    connect(object, &StatusNotifierObject::scrolled, this, &DeskTray::Scroll);
    connect(item_, &StatusNotifierItem::shownChanged, this, &DeskTray::ItemShownChanged);
    // Where a panel shows items, Qt's icon would stand there as a second item of its own, then and ever
    // after: Qt decides once whether its icons are items.
    connect(item_, &StatusNotifierItem::hostKnown, this, [this](bool host) {
        iconAllowed_ = !host;
        ShowIcon(iconAllowed_ && !item_->shown());
    });
    if (!cardTitle_.isNull()) {
        item_->object()->setToolTipTitle(toolTip_);
    }
}

void DeskTray::setCardTitle(const QString& title) {
    cardTitle_ = title;
    UpdateToolTip();
}

void DeskTray::UpdateToolTip() {
    if (cardTitle_.isNull()) {
        return;
    }
    const QString text =
        tr("Orvalo: %1 - Line Out %2").arg(cardTitle_, LineOutLevel(*desk_.lineOut, *desk_.lineOutMute));
    if (text == toolTip_) {
        return;
    }
    toolTip_ = text;
    if (icon_ != nullptr) {
        icon_->setToolTip(text);
    }
    if (item_ != nullptr) {
        item_->object()->setToolTipTitle(text);
    }
}

void DeskTray::Activate() {
    if (!desk_.window->isVisible()) {
        desk_.showHidden();
        return;
    }
    desk_.window->setWindowState(desk_.window->windowState() & ~Qt::WindowMinimized);
    desk_.window->raise();
    desk_.window->activateWindow();
}

void DeskTray::ToggleLineOutMute() {
    desk_.lineOutMute->setStateOn(!desk_.lineOutMute->stateOn());
}

void DeskTray::Scroll(int delta) {
    QWheelEvent wheel(QPointF(), QPointF(), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(desk_.lineOut, &wheel);
}

bool DeskTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_ && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(desk_.lineOut, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DeskTray::ItemShownChanged(bool shown) {
    SetStatusNotifierItemShown(shown);
    ShowIcon(iconAllowed_ && !shown);
    // A panel that went away with the desk hidden in it would leave the desk out of reach.
    const bool iconReachable = iconAllowed_ && XEmbedTrayAvailable();
    if (!shown && !iconReachable && !desk_.window->isVisible()) {
        desk_.showHidden();
    }
}

void DeskTray::ShowIcon(bool show) {
    icon_->setVisible(show && XEmbedTrayPossible());
}

} // namespace shell
