#pragma once

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TfrmMain;

namespace console {

class DeskSession;

// OSC on or off, where it listens, the senders of other computers heard and not yet allowed (each allowed
// with one click) and those allowed (each removed with one): the OSC window's contents, for any window of
// the desk's remotes.
class OscPanel : public QWidget {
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

// "OSC Control...": the panel in a window of its own.
class OscWindow : public QDialog {
    Q_OBJECT

public:
    explicit OscWindow(DeskSession& session, QWidget* parent = nullptr);
};

// Adds "OSC Control..." to the desk's File menu, above Exit.
void AddOscMenu(TfrmMain& window);

} // namespace console
