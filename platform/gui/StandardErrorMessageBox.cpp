#include "platform/gui/StandardErrorMessageBox.h"

#include <QString>

namespace platform {

StandardErrorMessageBox::StandardErrorMessageBox(std::ostream& out) : out_(out) {}

MessageBox::Answer StandardErrorMessageBox::Show(QWidget*, const QString& text, const QString& caption,
                                                 Buttons buttons) {
    const QByteArray localText = text.toLocal8Bit();
    const QByteArray localCaption = caption.toLocal8Bit();
    Write(std::string_view(localText.constData(), std::size_t(localText.size())),
          std::string_view(localCaption.constData(), std::size_t(localCaption.size())));
    return DefaultAnswer(buttons);
}

void StandardErrorMessageBox::Write(std::string_view text, std::string_view caption) {
    // One whole line at a time, flushed, so a log that interleaves other programs keeps it in one piece.
    std::string line;
    line.reserve(caption.size() + text.size() + 3);
    line.append(caption).append(": ").append(text).append("\n");
    out_ << line << std::flush;
    anyWritten_ = true;
}

} // namespace platform
