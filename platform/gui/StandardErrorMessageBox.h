#pragma once

#include "platform/gui/MessageBox.h"

#include <ostream>
#include <string_view>

namespace platform {

// The boxes of a run that nobody can see, such as `orvalo EXIT` at boot or login without any display: each
// box becomes one line, "caption: text", and is answered at once with its only button, so the run goes on
// as after a dismissed box instead of waiting for good. The one question (Yes/No) gets its default, No.
class StandardErrorMessageBox : public MessageBox {
public:
    explicit StandardErrorMessageBox(std::ostream& out);

    Answer Show(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;
    // The same for the boxes that do not come through the console: the codec layer's and the exception
    // display.
    void Write(std::string_view text, std::string_view caption);

    // Whether any box was written: the run then tells it in its exit status.
    bool AnyWritten() const { return anyWritten_; }

private:
    std::ostream& out_;
    bool anyWritten_ = false;
};

} // namespace platform
