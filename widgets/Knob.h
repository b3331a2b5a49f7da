#pragma once

#include "widgets/WheelSteps.h"

#include <QWidget>

namespace widgets {

// Pan knob showing one of 31 frames of the knob artwork. The frame number (inactiveGlyph) is 0..30, or -1
// for "no frame", in which case the knob keeps showing the picture it showed before. While the left button
// is held the knob grabs the mouse, so moves and the release reach it outside its rectangle too.
class Knob : public QWidget {
    Q_OBJECT

public:
    static constexpr int NumGlyphs = 31;

    explicit Knob(QWidget* parent = nullptr);

    int inactiveGlyph() const;
    // Same value: nothing. 31 or more: ignored. Negative: stores -1 and keeps the picture shown.
    void setInactiveGlyph(int frame);
    int numGlyphs() const { return NumGlyphs; }
    // The frame on screen: the stored one, or the one kept while the stored one is -1.
    int shownFrame() const { return shownFrame_; }

    // The user turned the knob (a wheel notch, the accessibility bus): shows the frame, clamped to the
    // knob's range, and emits turned() if it changed.
    void turnTo(int frame);
    // The pan the knob shows, as a person says it: "centre", "left 40 %", "right 100 %".
    QString panText() const;

    QSize sizeHint() const override;

signals:
    void doubleClicked();
    void mouseDown(Qt::MouseButton button);
    void mouseMove();
    void mouseUp(Qt::MouseButton button);
    // The user turned the knob (one wheel notch is one frame, up towards the right, or the accessibility
    // bus set its pan); emitted after the frame changed.
    void turned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int frame_ = 15;      // centre, as every pan knob starts
    int shownFrame_ = 15; // the picture on screen, kept while frame_ is -1
    WheelSteps wheel_;
};

} // namespace widgets
