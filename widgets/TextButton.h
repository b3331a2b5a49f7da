#pragma once

#include "widgets/DeskButton.h"

#include <QColor>

namespace widgets {

// A static text used as a button: black face, sunken border, centred caption in the desk's small font.
// Its caption and font colour show its state; the checked state tells it to assistive tools, which see the
// button as a toggle button. A left press and release on it is a click, as on any Qt button; it never
// takes the keyboard focus.
class TextButton : public DeskButton {
    Q_OBJECT

public:
    explicit TextButton(const QString& caption, QWidget* parent = nullptr);

    // The button's text, as the desk names it.
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    QColor fontColor() const;
    void setFontColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fontColor_;
};

// Colours of the desk are given as 0x00BBGGRR values.
QColor colorFromBgr(unsigned int bgr);

} // namespace widgets
