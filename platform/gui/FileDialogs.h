#pragma once

#include <QString>

class QWidget;

namespace platform {

// What a snapshot file dialog is configured with.
struct FileDialogSetup {
    QString title;
    QString filter;        // in Qt's form, e.g. "Snapshots (*.ovs)"
    QString defaultSuffix; // appended to a typed name without one
    QString initialFolder;
    QString fileName;      // the name field's initial text
};

// Open and save dialogs. Each returns the full path chosen, or a null string when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString GetOpenFileName(QWidget* owner, const FileDialogSetup& setup) = 0;
    virtual QString GetSaveFileName(QWidget* owner, const FileDialogSetup& setup) = 0;
};

} // namespace platform
