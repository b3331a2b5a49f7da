#pragma once

#include "platform/gui/FileDialogs.h"

#include <QString>
#include <vector>

// File dialogs that never block: each call records its setup and returns the path the test set, once.
// Without a set path a dialog answers as a cancel (a null string).
class FakeFileDialogs : public platform::FileDialogs {
public:
    enum class Kind { Open, Save };
    struct Call {
        Kind kind;
        platform::FileDialogSetup setup;
    };

    QString GetOpenFileName(QWidget* owner, const platform::FileDialogSetup& setup) override;
    QString GetSaveFileName(QWidget* owner, const platform::FileDialogSetup& setup) override;

    // The next dialog, open or save, returns this path. A null QString makes it a cancel.
    void AnswerNext(const QString& path) { next_ = path; }
    void CancelNext() { next_ = QString(); }

    const std::vector<Call>& Calls() const { return calls_; }
    const Call& Last() const { return calls_.back(); }

private:
    QString Answer(Kind kind, const platform::FileDialogSetup& setup);

    std::vector<Call> calls_;
    QString next_;
};
