#pragma once

#include <QString>

class QWidget;

namespace platform {

// Modal message boxes. Every box of the console has the warning icon; the caller picks the buttons.
class MessageBox {
public:
    enum class Buttons { Ok, YesNoDefaultNo };
    enum class Answer { Ok, Yes, No };

    // The answer that changes nothing: Ok, or the question's default, No.
    static Answer DefaultAnswer(Buttons buttons) { return buttons == Buttons::Ok ? Answer::Ok : Answer::No; }

    virtual ~MessageBox() = default;
    // Blocks until the user answers. `owner` may be null (a box with no owner window).
    virtual Answer Show(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) = 0;
};

} // namespace platform
