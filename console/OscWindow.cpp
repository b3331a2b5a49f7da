/*
 * Provides the OSC controls as a plain widget, a dialog holding just that widget, and the File
 * menu entry that opens the dialog. User actions go to the session; its oscChanged signal, or a
 * change in the server's heard senders, brings control back to ShowState, which rebuilds the
 * display from the stored settings and the current server. The dialog is created on first use and
 * found again among the main window's children.
 */
#include "console/OscWindow.h"

#include "console/DeskSession.h"
#include "console/TfrmMain.h"
#include "osc/OscServer.h"
#include "osc/OscSettings.h"
#include "snapshot/ProgramFiles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace console {

OscPanel::OscPanel(DeskSession& session, QWidget* parent)
    : QWidget(parent), session_(session), enabled_(new QCheckBox(tr("&Listen for OSC"), this)),
      place_(new QLabel(this)), error_(new QLabel(this)), heard_(new QListWidget(this)),
      allow_(new QPushButton(tr("&Allow"), this)), allowed_(new QListWidget(this)),
      remove_(new QPushButton(tr("&Remove"), this)) {
    enabled_->setObjectName(QStringLiteral("oscEnabled"));
    heard_->setObjectName(QStringLiteral("oscHeard"));
    allowed_->setObjectName(QStringLiteral("oscAllowed"));
    allow_->setObjectName(QStringLiteral("oscAllow"));
    remove_->setObjectName(QStringLiteral("oscRemove"));
    error_->setObjectName(QStringLiteral("oscError"));
    error_->setWordWrap(true);
    heard_->setAccessibleName(tr("Senders heard from other computers"));
    allowed_->setAccessibleName(tr("Allowed senders"));

    auto* layout = new QVBoxLayout(this);
    // The surrounding layout already has margins; without this the panel would be indented a
    // second time.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(enabled_);
    layout->addWidget(place_);
    layout->addWidget(error_);
    layout->addWidget(new QLabel(tr("Senders heard from other computers:"), this));
    auto* heardRow = new QHBoxLayout;
    heardRow->addWidget(heard_);
    heardRow->addWidget(allow_, 0, Qt::AlignTop);
    layout->addLayout(heardRow);
    layout->addWidget(new QLabel(tr("Allowed senders:"), this));
    auto* allowedRow = new QHBoxLayout;
    allowedRow->addWidget(allowed_);
    allowedRow->addWidget(remove_, 0, Qt::AlignTop);
    layout->addLayout(allowedRow);

    // Listens to clicked, not toggled, because ShowState calls setChecked: a toggled handler would
    // run again from inside the redraw.
    connect(enabled_, &QCheckBox::clicked, this, [this](bool on) {
        session_.SetOscEnabled(on);
        ShowState();
    });
    connect(allow_, &QPushButton::clicked, this, &OscPanel::Allow);
    connect(heard_, &QListWidget::itemDoubleClicked, this, &OscPanel::Allow);
    connect(remove_, &QPushButton::clicked, this, &OscPanel::Remove);
    connect(&session_, &DeskSession::oscChanged, this, &OscPanel::ShowState);
    ShowState();
}

// Reads the settings from the program's INI file on each call, so the display follows what is
// stored, not what was last clicked. With no server, the heard list is empty and Allow is
// disabled, while the allowed senders are still listed and can be removed.
void OscPanel::ShowState() {
    const osc::OscSettings settings = osc::OscSettings::Read(snapshot::LocalPath(session_.IniFileName()));
    osc::OscServer* server = session_.oscServer();
    enabled_->setChecked(settings.enabled);
    place_->setText(tr("Address %1, UDP port %2").arg(settings.address).arg(settings.port));
    error_->setText(session_.OscError());
    if (server != nullptr) {
        // The server tells a sender it heard at once; the window lists it while it is open.
        connect(server, &osc::OscServer::heardSendersChanged, this, &OscPanel::ShowState,
                Qt::UniqueConnection);
    }
    // Both lists are refilled from nothing. Making row 0 current afterwards means an enabled
    // button has an item to act on: with two allowed senders, Remove takes the first unless
    // another row is picked.
    heard_->clear();
    heard_->addItems(server != nullptr ? server->HeardSenders() : QStringList());
    allowed_->clear();
    allowed_->addItems(settings.allowed);
    allow_->setEnabled(heard_->count() > 0);
    remove_->setEnabled(allowed_->count() > 0);
    if (heard_->count() > 0) {
        heard_->setCurrentRow(0);
    }
    if (allowed_->count() > 0) {
        allowed_->setCurrentRow(0);
    }
}

// The row's text is itself the sender handed to the session, so what the list shows must stay
// exactly what AllowOscSender takes.
void OscPanel::Allow() {
    if (const QListWidgetItem* item = heard_->currentItem()) {
        session_.AllowOscSender(item->text(), true);
    }
}

void OscPanel::Remove() {
    if (const QListWidgetItem* item = allowed_->currentItem()) {
        session_.AllowOscSender(item->text(), false);
    }
}

OscWindow::OscWindow(DeskSession& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("oscWindow"));
    setWindowTitle(tr("OSC Control"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new OscPanel(session, this));
}

// Finds the menu and the Exit action by object name and adds nothing if either is missing, so it
// must run after both exist with these names.
void AddOscMenu(TfrmMain& window) {
    auto* file = window.findChild<QMenu*>(QStringLiteral("File1"));
    auto* exit = window.findChild<QAction*>(QStringLiteral("Exit1"));
    if (file == nullptr || exit == nullptr) {
        return;
    }
    // Above the separator before Exit, with the other windows of the desk's remotes.
    QAction* before = exit;
    const QList<QAction*> actions = file->actions();
    // With Exit at index 5 and a separator at 4, the item goes in before index 4. If Exit comes
    // first or isn't in this menu (0 or -1), the place > 0 test avoids reading before the list's
    // start, and Exit itself stays the reference.
    const qsizetype place = actions.indexOf(exit);
    if (place > 0 && actions[place - 1]->isSeparator()) {
        before = actions[place - 1];
    }
    auto* item = new QAction(OscWindow::tr("OS&C Control..."), file);
    item->setObjectName(QStringLiteral("OscControl1"));
    file->insertAction(before, item);
    QObject::connect(item, &QAction::triggered, &window, [&window] {
        // Closing the dialog just hides it, so a later trigger finds the same window and brings it
        // back instead of making a second one.
        auto* shown = window.findChild<OscWindow*>();
        if (shown == nullptr) {
            shown = new OscWindow(window.Session(), &window);
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
    });
}

} // namespace console
