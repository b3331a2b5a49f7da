#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

// A static text used as a button: black face, sunken border, centred caption in the desk's small font.
// Its caption and font colour show its state; the checked state tells it to assistive tools, which see the
// button as a toggle button. It never takes the keyboard focus.
class TextButton : public QWidget {
    Q_OBJECT

public:
    explicit TextButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    QColor fontColor() const;
    void setFontColor(const QColor& color);
    bool isChecked() const;
    void setChecked(bool checked);
    // A click of the left button without the pointer (the accessibility bus's press): mouseDown(), then
    // clicked(), as a left press and release on the button.
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();                         // left press and release on the button
    void mouseDown(Qt::MouseButton button); // any button

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor fontColor_;
    bool checked_ = false;
    bool leftHeld_ = false;
};

// Colours of the desk are given as 0x00BBGGRR values.
QColor colorFromBgr(unsigned int bgr);

} // namespace widgets
