#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSystemTrayIcon;
class QWidget;

namespace widgets {
class Fader;
class Switch;
} // namespace widgets

namespace shell {

class StatusNotifierItem;

// Where the hidden desk waits, and what the tray does with the desk. Where a panel shows
// StatusNotifierItems (a watcher with a host on the session bus) the program's own item stands there;
// elsewhere, on X11, Qt's icon in an XEmbed notification area. Both take the same requests: the item's
// click (the icon's double-click) shows the desk, the middle button switches Line Out's mute as a click on
// the switch does, and each notch of the wheel moves Line Out's fader one step through the fader itself, so
// the card and the solo logic see an ordinary change. The tooltip names the card and Line Out's level.
class DeskTray : public QObject {
    Q_OBJECT

public:
    struct Desk {
        QWidget* window;
        widgets::Fader* lineOut;
        widgets::Switch* lineOutMute;
        std::function<void()> showHidden; // brings the hidden desk back as from the tray
    };

    // Nothing is made before the desk is first on screen: Qt's icon asks the session bus whether its icons
    // are items when it is made, and the item lives on the bus. Then Qt's icon (an XEmbed icon, shown
    // unless the item stands in a panel) and, where the session has a bus, the item; the icon waits for
    // the bus's answer whether a panel shows items.
    explicit DeskTray(const Desk& desk, QObject* parent = nullptr);

    // The card in use, known once it is open; until then the tooltip is the program's name.
    void setCardTitle(const QString& title);
    QString toolTip() const { return toolTip_; }
    QSystemTrayIcon* icon() const { return icon_; } // nullptr until the desk was on screen
    StatusNotifierItem* item() const { return item_; }

    // Follows Line Out's level and mute, also when the card changed them.
    void UpdateToolTip();

    // The panel's click: shows the hidden desk, raises a shown one (restoring it if it was minimised).
    void Activate();
    void ToggleLineOutMute();
    // One fader step per 120 of delta, up for a positive delta.
    void Scroll(int delta);

protected:
    // Qt hands the wheel turned over the XEmbed icon to the icon object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectToDesktop();
    void ConnectToPanels();
    void ItemShownChanged(bool shown);
    void ShowIcon(bool show);

    Desk desk_;
    QSystemTrayIcon* icon_ = nullptr;
    StatusNotifierItem* item_ = nullptr;
    bool iconAllowed_ = false;
    QString cardTitle_;
    QString toolTip_;
};

} // namespace shell
