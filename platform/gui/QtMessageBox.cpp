#include "platform/gui/QtMessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace platform {

MessageBox::Answer QtMessageBox::Show(QWidget* owner, const QString& text, const QString& caption,
                                      Buttons buttons) {
    // On the heap, never on the stack: a box is its owner's child, and an owner that goes while the box
    // runs deletes it. The box's loop then returns as if it were cancelled.
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No;
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, caption, text, shown, owner);
    // A box tells of names a person typed and paths of files; taken as rich text, a name such as "<h1>"
    // would show as markup, or not at all.
    box->setTextFormat(Qt::PlainText);
    if (buttons == Buttons::YesNoDefaultNo) {
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    const int result = box->exec();
    delete box.data();
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace platform
