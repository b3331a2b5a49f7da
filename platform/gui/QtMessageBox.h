#pragma once

#include "platform/gui/MessageBox.h"

namespace platform {

// QMessageBox with the warning icon: an OK box, or Yes/No with No as the default and Esc answering No.
// The text shows as it is, never as markup.
class QtMessageBox : public MessageBox {
public:
    Answer Show(QWidget* owner, const QString& text, const QString& caption, Buttons buttons) override;
};

} // namespace platform
