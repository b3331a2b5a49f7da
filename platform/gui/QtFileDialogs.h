#pragma once

#include "platform/gui/FileDialogs.h"

namespace platform {

// Qt's own file dialog, the same on every desktop. The open dialog accepts a name that does not exist
// (the load then fails and says so); the save dialog replaces an existing file without asking.
class QtFileDialogs : public FileDialogs {
public:
    QString GetOpenFileName(QWidget* owner, const FileDialogSetup& setup) override;
    QString GetSaveFileName(QWidget* owner, const FileDialogSetup& setup) override;
};

} // namespace platform
