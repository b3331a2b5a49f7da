#pragma once

#include "widgets/DeskSlider.h"

namespace widgets {

// Pan knob showing one of 31 frames of the knob artwork. The frame number (inactiveGlyph, the slider's
// value) is 0..30, or -1 for "no frame", in which case the knob keeps showing the picture it showed before.
// The user turns it by the drag code, a wheel notch a frame, up towards the right, or the accessibility bus;
// a knob without a frame turns onto the first one. It never takes the keyboard focus.
class Knob : public DeskSlider {
    Q_OBJECT

public:
    static constexpr int NumGlyphs = 31;

    explicit Knob(QWidget* parent = nullptr);

    int inactiveGlyph() const { return value(); }
    // Same value: nothing. 31 or more: ignored. Negative: stores -1 and keeps the picture shown.
    void setInactiveGlyph(int frame);
    int numGlyphs() const { return NumGlyphs; }
    // The frame on screen: the stored one, or the one kept while the stored one is -1.
    int shownFrame() const { return shownFrame_; }

    // The pan the knob shows, as a person says it: "centre", "left 40 %", "right 100 %".
    QString panText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    int shownFrame_; // the picture on screen, kept while the frame is -1
};

} // namespace widgets
