#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace widgets {

// A small dB readout shown next to a fader while it is being moved; it hides itself shortly after the
// last change.
class LevelReadout : public QWidget {
    Q_OBJECT

public:
    explicit LevelReadout(QWidget* parent = nullptr);
    // Shows `text` beside `anchor`, a widget of the same window, and restarts the hide delay.
    void showFor(QWidget* anchor, const QString& text);
    QString text() const;

    // How long the readout stays after the last change.
    static constexpr int HideDelayMs = 1200;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QTimer* hideTimer_;
};

// The level of a strip in dB as the readout shows it, e.g. "+12.0 dB", "-34.5 dB", "0.0 dB".
QString formatDecibels(double decibels);

} // namespace widgets
