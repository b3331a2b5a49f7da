#pragma once

#include <QObject>
#include <QPointer>
#include <string>

class QWidget;

namespace console {

class SurfaceLink;
struct SurfaceControl;

// Learning on the desk: a right-click (or the context-menu key) on a fader, knob, switch or feature button
// offers "MIDI Learn" and, for a mapped control, "Forget MIDI". A control waiting for its binding is tinted
// until the binding arrives; Escape or a click anywhere else gives up the wait.
class SurfaceLearn : public QObject {
    Q_OBJECT

public:
    // Goes before the link: without ports there is nothing to learn.
    explicit SurfaceLearn(SurfaceLink& link);
    ~SurfaceLearn() override;

    QWidget* Waiting() const { return waiting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const SurfaceControl& control, const QPoint& position);
    void Start(const SurfaceControl& control);
    void End();

    SurfaceLink& link_;
    QPointer<QWidget> waiting_;
};

} // namespace console
