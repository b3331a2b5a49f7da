#include "console/EditMenu.h"

#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "desk/History.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace console {

namespace {

// The item alone, or naming its step in a whole phrase ("&Undo %1"), so that a language can order it.
// A menu item's text shows an ampersand only doubled: a snapshot may be called "Rock&Roll.ovs".
QString ItemText(const QString& alone, const QString& naming, const QString& what) {
    if (what.isEmpty()) {
        return alone;
    }
    QString shown = what;
    return naming.arg(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

} // namespace

EditMenu::EditMenu(TfrmMain& window, desk::History& history, QMenu* fileMenu)
    : QObject(&window), history_(history) {
    setObjectName(QStringLiteral("editMenu"));
    QMenu* menu = new QMenu(tr("&Edit"), &window);
    menu->setObjectName(QStringLiteral("Edit1"));
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> menus = bar->actions();
    const qsizetype file = menus.indexOf(fileMenu->menuAction());
    bar->insertMenu(file >= 0 ? menus.value(file + 1) : nullptr, menu);

    undo_ = menu->addAction(QString());
    undo_->setObjectName(QStringLiteral("Undo1"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = menu->addAction(QString());
    redo_->setObjectName(QStringLiteral("Redo1"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo_, &QAction::triggered, this, [this] { history_.Undo(); });
    connect(redo_, &QAction::triggered, this, [this] { history_.Redo(); });
    connect(&history_, &desk::History::changed, this, &EditMenu::Update);
    Update();

    for (const desk::StripRow& row : desk::Strips) {
        const StripControls& controls = window.view(row.strip).Controls();
        controls.fader->installEventFilter(this);
        if (controls.knob != nullptr) {
            controls.knob->installEventFilter(this);
        }
    }
}

void EditMenu::Update() {
    undo_->setText(ItemText(tr("&Undo"), tr("&Undo %1"), history_.UndoText()));
    undo_->setEnabled(history_.CanUndo());
    redo_->setText(ItemText(tr("&Redo"), tr("&Redo %1"), history_.RedoText()));
    redo_->setEnabled(history_.CanRedo());
}

bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the control acts on the press, so that a slot press's first step and a double-click's
    // reset are inside the step already; the release ends it before the control lets go.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        // A press whose release never came (the window hidden meanwhile) ends at the next press.
        if (pressed_ != nullptr && (type != QEvent::MouseButtonRelease || watched == pressed_)) {
            history_.EndStep();
            pressed_ = nullptr;
        }
        if (type != QEvent::MouseButtonRelease) {
            history_.BeginStep();
            pressed_ = watched;
        }
    }
    return false;
}

} // namespace console
