#include "console/SurfaceLearn.h"

#include "console/SurfaceLink.h"

#include <QApplication>
#include <QGraphicsColorizeEffect>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace console {

namespace {

const QColor WaitingTint(0x00, 0xC8, 0xFF);

} // namespace

SurfaceLearn::SurfaceLearn(SurfaceLink& link) : link_(link) {
    for (const SurfaceControl& control : link_.ControlTable()) {
        QWidget* widget = control.widget;
        if (widget == nullptr) {
            continue;
        }
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, &control](const QPoint& position) { ShowMenu(control, position); });
    }
    connect(&link_, &SurfaceLink::learnEnded, this, &SurfaceLearn::End);
}

// The desk's controls outlive the ports: they lose the menu with them.
SurfaceLearn::~SurfaceLearn() {
    End();
    for (const SurfaceControl& control : link_.ControlTable()) {
        if (control.widget != nullptr) {
            control.widget->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
    }
}

void SurfaceLearn::ShowMenu(const SurfaceControl& control, const QPoint& position) {
    auto* menu = new QMenu(control.widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("MIDI Learn")), &QAction::triggered, this,
            [this, &control] { Start(control); });
    if (link_.Mapped(control.key)) {
        connect(menu->addAction(tr("Forget MIDI")), &QAction::triggered, this,
                [this, &control] { link_.Forget(control.key); });
    }
    menu->popup(control.widget->mapToGlobal(position));
}

void SurfaceLearn::Start(const SurfaceControl& control) {
    End();
    link_.Learn(control.key);
    waiting_ = control.widget;
    auto* tint = new QGraphicsColorizeEffect(waiting_);
    tint->setColor(WaitingTint);
    waiting_->setGraphicsEffect(tint);
    qApp->installEventFilter(this);
}

void SurfaceLearn::End() {
    qApp->removeEventFilter(this);
    if (waiting_) {
        waiting_->setGraphicsEffect(nullptr);
    }
    waiting_ = nullptr;
}

bool SurfaceLearn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        link_.CancelLearn();
        return true;
    }
    // The press reaches its window first and then the widget under it; only the widget tells where it was.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != waiting_ && !(waiting_ && waiting_->isAncestorOf(widget))) {
            link_.CancelLearn();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace console
