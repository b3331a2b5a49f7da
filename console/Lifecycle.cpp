#include "console/SurfaceControls.h"
#include "console/TfrmMain.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/StandardErrorMessageBox.h"
#include "shell/FormPlacement.h"
#include "shell/NotificationArea.h"
#include "shell/WindowPlace.h"
#include "shell/about.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHideEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <algorithm>
#include <iostream>

namespace {

// The window is 350 pixels high from the top of its frame to the bottom, whatever the desk's own height:
// the rename box parked below the strips stays out of view.
constexpr int kOuterHeight = 350;
// The mute and solo switches end here. A window system whose caption is much taller than the classic one
// would push them out of view at 350 pixels, so the window grows just enough to keep them.
constexpr int kSwitchRowBottom = 296;
// The desk's own height below the menu bar: the strips' panels, which begin one pixel down and end at 310,
// and one pixel below them, as inside openbox's frame on X11 (329 pixels with the menu bar).
constexpr int kDeskHeight = 311;

// The frame's height is known only once the window system has framed the window; until then it is 0.
void FitOuterHeight(QMainWindow& window) {
    const int frameHeight = window.frameGeometry().height() - window.height();
    const int menuBarHeight = window.menuBar()->sizeHint().height();
    // A frame thinner than the classic one would leave a grey band under the strips. That is a compositor
    // that draws no frame (or one the program never learns of), and equally a window manager's frame under
    // a scaled program: the manager draws it in device pixels, so at twice the scale it counts for half as
    // many of the desk's pixels. The window never holds more than the desk, as inside openbox's frame at
    // the classic scale.
    const int deskOnly = menuBarHeight + kDeskHeight;
    const int height =
        frameHeight == 0 && !shell::ProgramPlacesWindows()
            ? deskOnly
            : std::max(std::min(kOuterHeight - frameHeight, deskOnly), menuBarHeight + kSwitchRowBottom);
    const QSize size(window.centralWidget()->width(), height);
    if (window.minimumSize() != size || window.maximumSize() != size) {
        window.setFixedSize(size);
    }
}

} // namespace

class TfrmMain::OpenBox {
public:
    explicit OpenBox(TfrmMain& window) : window_(window) { ++window_.openBoxes_; }
    ~OpenBox() {
        if (--window_.openBoxes_ == 0 && window_.closeWaiting_) {
            // Posted: the handler that opened the box returns to the main loop first.
            QMetaObject::invokeMethod(
                &window_, [window = &window_] { window->close(); }, Qt::QueuedConnection);
        }
    }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    TfrmMain& window_;
};

platform::MessageBox::Answer TfrmMain::ShowBox(const QString& text, const QString& caption,
                                               platform::MessageBox::Buttons buttons) {
    platform::StandardErrorMessageBox unseen(std::cerr);
    if (Ending()) {
        return unseen.Show(this, text, caption, buttons);
    }
    const OpenBox open(*this);
    const platform::MessageBox::Answer answer = platform_.messageBox.Show(this, text, caption, buttons);
    // A box closed for the end gives the answer that changes nothing, whatever the user was about to press.
    return Ending() ? platform::MessageBox::DefaultAnswer(buttons) : answer;
}

QString TfrmMain::ChooseSnapshot(Dialog dialog, const platform::FileDialogSetup& setup) {
    if (Ending()) {
        return QString();
    }
    const OpenBox open(*this);
    const QString path = dialog == Dialog::Open ? platform_.fileDialogs.GetOpenFileName(this, setup)
                                                : platform_.fileDialogs.GetSaveFileName(this, setup);
    return Ending() ? QString() : path;
}

bool TfrmMain::RunBox(const std::function<void()>& box) {
    if (Ending()) {
        return false;
    }
    const OpenBox open(*this);
    box();
    return !Ending();
}

void TfrmMain::endRequested() {
    ending_ = true;
    closeOpenParts();
    if (!closed_) {
        close();
    }
}

void TfrmMain::closeOpenParts() {
    // A menu is a popup with no event loop of its own: closing it is all it needs.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) {
            break;
        }
    }
    // Boxes and dialogs, the innermost first; each one's loop returns once control is back in it.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        if (QApplication::activeModalWidget() == modal) {
            break;
        }
    }
    dropRename();
}

void TfrmMain::FormCreate() {
    FitOuterHeight(*this);
    const console::StripControls& master = view(desk::Master).Controls();
    session_->Create(shell::DeskTray::Desk{this, master.fader, master.mute, [this] { trayIconDblClick(); }});
    // Before the first show, so that the placement store's restore reads this file.
    frmPlacement->setIniFileName(session_->IniFileName());
}

void TfrmMain::FormActivate() {
    session_->Activate();
}

void TfrmMain::FormClose() {
    session_->Close();
}

void TfrmMain::hideTimerTimer() {
    session_->HideTimerTimer();
}

void TfrmMain::ShowRunning(bool running) {
    // While the desk runs, a return from the tray leaves the window where it was; the close turns the store
    // back on to save the place.
    frmPlacement->setActive(!running);
}

void TfrmMain::CloseDesk() {
    close();
}

QWidget* TfrmMain::ControlWidget(const desk::Control& control) const {
    return console::ControlWidget(view(control.strip), control);
}

void TfrmMain::HideDesk() {
    // Without a notification area a hidden window could never come back.
    if (shell::NotificationAreaAvailable()) {
        hide();
    } else {
        showMinimized();
    }
}

void TfrmMain::Exit1Click() {
    close();
}

void TfrmMain::trayIconDblClick() {
    if (isVisible()) {
        return;
    }
    trayReturn_.PlaceAt(hiddenFrameCorner_, shell::FrameMargins(*this));
    show();
    raise();
    activateWindow();
}

void TfrmMain::AboutOrvalo1Click() {
    if (Ending()) {
        return;
    }
    // Made when first asked for: most runs never open it, and an EXIT or HIDE start-up should not pay for
    // it. Kept afterwards, so it opens again where the user left it.
    if (frmAbout == nullptr) {
        frmAbout = new TfrmAbout(this);
    }
    const driver::CardSummary card = driver::CardInUse();
    QStringList lacking;
    for (const std::string& function : card.lacking) {
        lacking.append(QString::fromStdString(function));
    }
    const std::string sharedWith =
        driver::SharedWithText(driver::FindSoundServer(driver::CardNumber(card.device)));
    frmAbout->ShowCard(console::CardRun::CardTitle(card), lacking, QString::fromStdString(sharedWith));
    const OpenBox open(*this);
    frmAbout->exec();
}

bool TfrmMain::event(QEvent* e) {
    // The window system frames the window after it is mapped; its frame is known by the time the window
    // first becomes active, is moved or resized. The height fits the frame first, so that the restored
    // place is settled with the frame's final size.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Move || e->type() == QEvent::Resize) {
        FitOuterHeight(*this);
        frmPlacement->FrameMayHaveChanged();
        trayReturn_.FrameMayHaveChanged();
    }
    return QMainWindow::event(e);
}

void TfrmMain::setVisible(bool visible) {
    // The place is restored before the window system has the window: a position given then is the frame's
    // top-left corner, so the window manager puts the frame exactly there.
    if (visible && !isVisible()) {
        frmPlacement->RestorePlacement();
    }
    QMainWindow::setVisible(visible);
}

void TfrmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) {
        return;
    }
    // Activation is posted, so it runs once the window is on screen, on every window system alike: some
    // report activation differently, offscreen and a display without a window manager not at all.
    if (!session_->activated()) {
        QMetaObject::invokeMethod(this, &TfrmMain::FormActivate, Qt::QueuedConnection);
    }
}

void TfrmMain::hideEvent(QHideEvent* e) {
    QMainWindow::hideEvent(e);
    if (!e->spontaneous()) {
        hiddenFrameCorner_ = frameGeometry().topLeft();
    }
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    if (openBoxes_ > 0) {
        // A close from under an open box (an end signal, the hide timer): the box's loop and the handler
        // that opened it are still on the stack, and both use this window. They return first.
        closeWaiting_ = true;
        closeOpenParts();
        e->ignore();
        return;
    }
    closeWaiting_ = false;
    if (!closed_) {
        closed_ = true;
        FormClose();
        frmPlacement->SavePlacement();
    }
    e->accept();
}

void TfrmMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized) ||
        !shell::NotificationAreaAvailable()) {
        return;
    }
    // Minimising hides instead, once the window system has finished its own state change.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!(windowState() & Qt::WindowMinimized)) {
                return;
            }
            // Restored before hiding: leaving the minimised state maps the window again on X11. The window
            // hides; its icon stays in the notification area.
            setWindowState(windowState() & ~Qt::WindowMinimized);
            hide();
        },
        Qt::QueuedConnection);
}
