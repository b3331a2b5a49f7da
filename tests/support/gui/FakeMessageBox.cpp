#include "support/gui/FakeMessageBox.h"

platform::MessageBox::Answer FakeMessageBox::Show(QWidget* owner, const QString& text, const QString& caption,
                                                  Buttons buttons) {
    boxes_.push_back(Box{owner, text, caption, buttons});
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}
