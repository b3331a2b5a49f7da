/*
 * Runs the remote control's settings dialog and adds its File menu entry. Choices go to the
 * RemoteControl object, which may refuse them with a text; its stateChanged and devicesChanged
 * signals bring back ShowState and ShowDevices, which redraw from that object. The page label is
 * shared by the page's address, the off notice and refusals, so the order in which handlers write
 * to it matters. Helpers list the computer's network addresses for the address box and paint the
 * pairing link's QR code.
 */
#include "console/RemoteWindow.h"

#include "console/OscPanel.h"
#include "console/TfrmMain.h"
#include "remote/RemoteControl.h"
#include "remote/RemoteSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

namespace console {

namespace {

// Pixels per side of one QR module; kQuietZone below counts modules, not pixels, and is the light
// border on each side.
constexpr int kQrScale = 6;
constexpr int kQuietZone = 4;

QString Loopback() {
    return QLatin1String(remote::kDefaultAddress);
}

} // namespace

// Returns the IPv4 and IPv6 addresses of this computer's interfaces as text, in system order
// without duplicates. If the system can't list them the result is empty, and the window still
// offers loopback and the configured address.
QStringList NetworkAddresses() {
    QStringList addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return addresses;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface may be listed without an address, so this test must come before the family
        // is read.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        // Sized for IPv6, the longer of the two text forms, so one buffer serves both branches.
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            if ((ntohl(v4->sin_addr.s_addr) >> 24) == 127) {
                continue;
            }
            inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            // Loopback and link-local addresses need no choice or a zone a browser cannot take.
            if (IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) || IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) {
                continue;
            }
            inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        } else {
            continue;
        }
        if (!addresses.contains(QLatin1String(text))) {
            addresses.append(QLatin1String(text));
        }
    }
    freeifaddrs(list);
    return addresses;
}

// Paints dark modules as black squares on white. A code of width 0 gives a null image, which
// callers must expect.
QImage QrCodeImage(const remote::QrMatrix& code, int scale) {
    if (code.width == 0) {
        return {};
    }
    // The border is added on both sides before scaling: a code 21 modules wide at scale 6 gives
    // (21 + 8) * 6 = 174 pixels, and its first module starts at pixel 24.
    const int side = (code.width + 2 * kQuietZone) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            if (code.Dark(x, y)) {
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale, Qt::black);
            }
        }
    }
    return image;
}

RemoteWindow::RemoteWindow(remote::RemoteControl& remote, QWidget* parent)
    : QDialog(parent), remote_(remote) {
    setWindowTitle(tr("Remote Control"));
    setObjectName(QStringLiteral("RemoteWindow"));
    enabled_ = new QCheckBox(tr("Let phones and tablets control the desk in a web browser"), this);
    address_ = new QComboBox(this);
    address_->addItem(tr("This computer only (%1)").arg(Loopback()), Loopback());
    for (const QString& address : NetworkAddresses()) {
        address_->addItem(tr("The network at %1").arg(address), address);
    }
    const QString chosen = remote_.Settings().address;
    // The configured address may belong to an interface that is down now. It is added as an entry
    // of its own, so that findData below finds it and the box doesn't end up with no selection.
    if (address_->findData(chosen) < 0) {
        address_->addItem(chosen, chosen);
    }
    address_->setCurrentIndex(address_->findData(chosen));
    warning_ = new QLabel(tr("Every device on that network can open the page; only a device you pair can "
                             "use the desk."),
                          this);
    warning_->setWordWrap(true);
    page_ = new QLabel(this);
    page_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pair_ = new QPushButton(tr("&Pair a Device"), this);
    qrCode_ = new QLabel(this);
    qrCode_->setAccessibleName(tr("Pairing link as a QR code"));
    code_ = new QLabel(this);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    devices_ = new QTreeWidget(this);
    devices_->setHeaderLabels({tr("Device"), tr("Last seen")});
    devices_->setRootIsDecorated(false);
    devices_->header()->setSectionResizeMode(QHeaderView::Stretch);
    revoke_ = new QPushButton(tr("&Revoke"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("Listen on:"), address_);
    form->addRow(QString(), warning_);
    form->addRow(tr("Page:"), page_);
    auto* pairing = new QHBoxLayout;
    pairing->addWidget(pair_);
    pairing->addWidget(qrCode_);
    pairing->addWidget(code_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addLayout(form);
    layout->addLayout(pairing);
    layout->addWidget(new QLabel(tr("Paired devices:"), this));
    layout->addWidget(devices_);
    layout->addWidget(revoke_, 0, Qt::AlignRight);

    // Comparing with Running() skips a request that would change nothing. A refusal is written
    // before ShowState, which leaves the page text alone while the settings say enabled but
    // nothing runs.
    connect(enabled_, &QCheckBox::toggled, this, [this](bool on) {
        if (on != remote_.Running()) {
            const QString refused = remote_.SetEnabled(on);
            page_->setText(refused);
        }
        ShowState();
    });
    // activated reports a user's choice and not setCurrentIndex, so filling the box doesn't set
    // the address again.
    connect(address_, &QComboBox::activated, this, &RemoteWindow::ChooseAddress);
    connect(pair_, &QPushButton::clicked, this, &RemoteWindow::PairDevice);
    connect(revoke_, &QPushButton::clicked, this, [this] {
        if (const QTreeWidgetItem* item = devices_->currentItem()) {
            remote_.Revoke(item->data(0, Qt::UserRole).toString());
        }
    });
    connect(devices_, &QTreeWidget::currentItemChanged, this,
            [this] { revoke_->setEnabled(devices_->currentItem()); });
    connect(&remote_, &remote::RemoteControl::stateChanged, this, &RemoteWindow::ShowState);
    connect(&remote_, &remote::RemoteControl::devicesChanged, this, &RemoteWindow::ShowDevices);
    ShowState();
    ShowDevices();
}

void RemoteWindow::ShowState() {
    const bool running = remote_.Running();
    {
        // Muted because setChecked would emit toggled, whose handler calls ShowState again.
        const QSignalBlocker quiet(enabled_);
        enabled_->setChecked(running);
    }
    warning_->setVisible(address_->currentData().toString() != Loopback());
    if (running) {
        page_->setText(remote_.PageAddress());
    } else if (!remote_.Settings().enabled) {
        page_->setText(tr("Off: nothing listens."));
    }
    pair_->setEnabled(running);
    // A pairing link needs the running page, so a code still on display is taken away when the
    // remote stops.
    if (!running) {
        qrCode_->clear();
        code_->clear();
    }
}

// Rebuilds the list, which drops the current item, so Revoke is set again from what is current
// afterwards.
void RemoteWindow::ShowDevices() {
    devices_->clear();
    for (const remote::Device& device : remote_.Devices()) {
        auto* item = new QTreeWidgetItem(
            devices_, {device.name, QLocale().toString(device.lastSeen.toLocalTime(), QLocale::ShortFormat)});
        // The id travels hidden in the first column, since Revoke needs it and the visible name
        // need not be unique.
        item->setData(0, Qt::UserRole, device.id);
    }
    revoke_->setEnabled(devices_->currentItem() != nullptr);
}

// The refusal is written after ShowState, which would otherwise replace it with the page address
// or the off notice.
void RemoteWindow::ChooseAddress(int index) {
    const QString refused = remote_.SetAddress(address_->itemData(index).toString());
    ShowState();
    if (!refused.isEmpty()) {
        page_->setText(refused);
    }
}

// Asks for the link first and then reads the QR code and typed code that go with it; an empty link
// leaves the display as it was.
void RemoteWindow::PairDevice() {
    const QString link = remote_.PairingLink();
    if (link.isEmpty()) {
        return;
    }
    qrCode_->setPixmap(QPixmap::fromImage(QrCodeImage(remote_.LastLinkQrCode(), kQrScale)));
    code_->setText(tr("Scan the code, or open %1 and type %2. It works once, for five minutes.")
                       .arg(remote_.PageAddress(), remote_.LastCode()));
    code_->setWordWrap(true);
}

// Takes the section over as a child, so it is deleted with the window, and places it below the
// Revoke button.
void RemoteWindow::AddSection(QWidget* section) {
    section->setParent(this);
    layout()->addWidget(section);
}

// Keeps a reference to remote in the menu handler and in the window it opens, so remote must
// outlive both. Nothing is added if the File menu or Exit can't be found by name.
void AddRemoteMenu(TfrmMain& window, remote::RemoteControl& remote) {
    auto* file = window.findChild<QMenu*>(QStringLiteral("File1"));
    auto* exit = window.findChild<QAction*>(QStringLiteral("Exit1"));
    if (file == nullptr || exit == nullptr) {
        return;
    }
    QAction* before = exit;
    const QList<QAction*> actions = file->actions();
    const qsizetype place = actions.indexOf(exit);
    // A separator directly before Exit stays attached to it: the new item goes above the pair, not
    // between them.
    if (place > 0 && actions[place - 1]->isSeparator()) {
        before = actions[place - 1];
    }
    auto* item =
        new QAction(QCoreApplication::translate("console::RemoteWindow", "&Remote Control..."), file);
    item->setObjectName(QStringLiteral("RemoteControl1"));
    file->insertAction(before, item);
    QObject::connect(item, &QAction::triggered, &window, [&window, &remote] {
        // The OSC section is added just once, when the window is first made; later triggers show
        // the same window with its section in place.
        auto* shown = window.findChild<RemoteWindow*>();
        if (shown == nullptr) {
            shown = new RemoteWindow(remote, &window);
            shown->AddSection(new OscPanel(window.session()));
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
    });
}

} // namespace console
