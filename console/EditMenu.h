#pragma once

#include <QObject>

class QAction;
class QEvent;
class QMenu;
class TfrmMain;

namespace desk {
class History;
}

namespace console {

// The Edit menu: undo and redo of the desk's steps, each item naming the step it would take ("Undo Line
// level"), greyed while there is none. It also makes each press of a fader or knob, to its release, one
// step: a drag, a slot press with its repeats, a double-click with the drag it begins.
class EditMenu : public QObject {
    Q_OBJECT

public:
    // Placed right after `fileMenu`, before whatever menus follow it.
    EditMenu(TfrmMain& window, desk::History& history, QMenu* fileMenu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    desk::History& history_;
    QAction* undo_;
    QAction* redo_;
    QObject* pressed_ = nullptr; // the fader or knob whose press began the step under way
};

} // namespace console
