/*
 * Builds a group box that switches OSC on or off and manages its senders. The check box and
 * buttons don't edit the lists themselves: they call the session's client links, whose oscChanged
 * signal leads to ShowState. That method reads settings, error text and server afresh and redraws
 * everything, so the panel keeps no copy of the state beyond what its widgets show.
 */
#include "console/OscPanel.h"

#include "console/DeskSession.h"
#include "osc/OscServer.h"
#include "osc/OscSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace console {

OscPanel::OscPanel(DeskSession& session, QWidget* parent)
    : QGroupBox(tr("OSC"), parent), session_(session), enabled_(new QCheckBox(tr("&Listen for OSC"), this)),
      place_(new QLabel(this)), error_(new QLabel(this)), heard_(new QListWidget(this)),
      allow_(new QPushButton(tr("&Allow"), this)), allowed_(new QListWidget(this)),
      remove_(new QPushButton(tr("Re&move"), this)) {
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

    // setChecked doesn't emit clicked, so the redraw in ShowState can't call back into this
    // handler. The redraw sets the box to what the settings say after the request, which may
    // differ from what was clicked.
    connect(enabled_, &QCheckBox::clicked, this, [this](bool on) {
        session_.Clients().SetOscEnabled(on);
        ShowState();
    });
    connect(allow_, &QPushButton::clicked, this, &OscPanel::Allow);
    connect(heard_, &QListWidget::itemDoubleClicked, this, &OscPanel::Allow);
    connect(remove_, &QPushButton::clicked, this, &OscPanel::Remove);
    connect(&session_.Clients(), &ClientLinks::oscChanged, this, &OscPanel::ShowState);
    ShowState();
}

void OscPanel::ShowState() {
    const osc::OscSettings settings = osc::OscSettings::Read(session_.Settings());
    osc::OscServer* server = session_.Clients().oscServer();
    enabled_->setChecked(settings.enabled);
    place_->setText(tr("Address %1, UDP port %2").arg(settings.address).arg(settings.port));
    error_->setText(session_.Clients().OscError());
    // ShowState can run many times with the same server. The unique connection keeps those runs
    // from piling up connections, which would redraw the panel several times for one signal.
    if (server != nullptr) {
        // The server tells a sender it heard at once; the window lists it while it is open.
        connect(server, &osc::OscServer::heardSendersChanged, this, &OscPanel::ShowState,
                Qt::UniqueConnection);
    }
    // Clearing also drops the current row, so row 0 is made current again below; a selection
    // further down is not kept across a redraw.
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

// Acts on the current row, so a double click and the button share it. text() returns its own
// QString, which stays valid if the call leads to ShowState and the list's items are deleted.
void OscPanel::Allow() {
    if (const QListWidgetItem* item = heard_->currentItem()) {
        session_.Clients().AllowOscSender(item->text(), true);
    }
}

void OscPanel::Remove() {
    if (const QListWidgetItem* item = allowed_->currentItem()) {
        session_.Clients().AllowOscSender(item->text(), false);
    }
}

} // namespace console
