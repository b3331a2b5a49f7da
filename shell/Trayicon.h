#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <optional>

class QWidget;

// A small notification-area icon for other windows to use: Install puts a form's icon with a tooltip into
// the notification area, DeInstall takes it out, and every mouse event on the icon reaches the owner as a
// key press whose character code names the event. The console itself uses a plain QSystemTrayIcon.
class TTrayicon : public QObject {
    Q_OBJECT

public:
    // Character codes of keyPressed: the mouse event on the icon.
    enum MouseCode : char16_t {
        Move = 0,
        LeftDown = 1,
        LeftUp = 2,
        LeftDoubleClick = 3,
        RightDown = 4,
        RightUp = 5,
        RightDoubleClick = 6,
        MiddleDown = 7,
        MiddleUp = 8,
        MiddleDoubleClick = 9,
    };

    // The tooltip holds at most this many characters; a longer tip is cut.
    static constexpr int kMaxTipLength = 63;

    explicit TTrayicon(QObject* owner = nullptr);
    // Takes the icon out of the notification area, whether or not it was installed.
    ~TTrayicon() override;

    // Shows `form`'s window icon with `tip` as tooltip; false when the desktop has no notification area.
    bool Install(QWidget* form, const QString& tip);
    // Takes the icon out; false when it was not there.
    bool DeInstall();

    // The key a notification-area event becomes; the desktop reports presses and left double-clicks only.
    static std::optional<QChar> KeyForActivation(QSystemTrayIcon::ActivationReason reason);

signals:
    void keyPressed(QChar key);

private:
    QSystemTrayIcon* icon_;
    bool installed_ = false;
};
