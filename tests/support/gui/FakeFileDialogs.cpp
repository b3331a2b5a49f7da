#include "support/gui/FakeFileDialogs.h"

#include <utility>

QString FakeFileDialogs::GetOpenFileName(QWidget*, const platform::FileDialogSetup& setup) {
    return Answer(Kind::Open, setup);
}

QString FakeFileDialogs::GetSaveFileName(QWidget*, const platform::FileDialogSetup& setup) {
    return Answer(Kind::Save, setup);
}

QString FakeFileDialogs::Answer(Kind kind, const platform::FileDialogSetup& setup) {
    calls_.push_back(Call{kind, setup});
    return std::exchange(next_, QString());
}
