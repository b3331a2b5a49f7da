#include "platform/gui/QtMessageBox.h"

#include <QMessageBox>

namespace platform {

MessageBox::Answer QtMessageBox::Show(QWidget* owner, const QString& text, const QString& caption,
                                      Buttons buttons) {
    if (buttons == Buttons::Ok) {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner);
        box.exec();
        return Answer::Ok;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace platform
