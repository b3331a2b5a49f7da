#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace console {

class DeskSession;

// OSC's section of the Remote Control window: OSC on or off, where it listens (the remote's address), the
// senders of other computers heard and not yet allowed, each allowed with one click, and those allowed,
// each removed with one.
class OscPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit OscPanel(DeskSession& session, QWidget* parent = nullptr);

private:
    void ShowState();
    void Allow();
    void Remove();

    DeskSession& session_;
    QCheckBox* enabled_;
    QLabel* place_;
    QLabel* error_;
    QListWidget* heard_;
    QPushButton* allow_;
    QListWidget* allowed_;
    QPushButton* remove_;
};

} // namespace console
