#pragma once

#include <QLineEdit>

namespace widgets {

// The borderless rename box laid over a strip label. Every typed character passes through keyPressed()
// first; a handler that sets the character to 0 swallows it. left() fires when the box loses the keyboard
// focus to another control of the window.
class NameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NameEdit(QWidget* parent = nullptr);

signals:
    void keyPressed(QChar& key);
    void left();
};

} // namespace widgets
