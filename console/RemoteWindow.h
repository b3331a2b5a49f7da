#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TfrmMain;

namespace remote {
class RemoteControl;
struct QrMatrix;
} // namespace remote

namespace console {

// The machine's own addresses, IPv4 and IPv6, loopback left out, from the kernel's interface list.
QStringList NetworkAddresses();

// A QR code as a picture, one module to `scale` pixels with a quiet zone of four modules; a null image for
// an empty code.
QImage QrCodeImage(const remote::QrMatrix& code, int scale);

// "Remote Control...": the web remote on or off, where it listens (this computer only, or a network
// address chosen on purpose), the page's address with a one-time pairing link as a QR code and as a
// short code, and the paired devices with Revoke.
class RemoteWindow : public QDialog {
    Q_OBJECT

public:
    RemoteWindow(remote::RemoteControl& remote, QWidget* parent = nullptr);
    // A section of another remote below the web remote's (OSC's).
    void AddSection(QWidget* section);

signals:
    // The user chose where the remotes listen.
    void addressChosen();

private:
    void ShowState();
    void ShowDevices();
    void ChooseAddress(int index);
    void PairDevice();

    remote::RemoteControl& remote_;
    QCheckBox* enabled_;
    QComboBox* address_;
    QLabel* warning_;
    QLabel* page_;
    QPushButton* pair_;
    QLabel* qrCode_;
    QLabel* code_;
    QTreeWidget* devices_;
    QPushButton* revoke_;
};

// Adds "Remote Control..." to the desk's File menu, above Exit.
void AddRemoteMenu(TfrmMain& window, remote::RemoteControl& remote);

} // namespace console
