#include "codec/Ac97.h"
#include "console/TfrmMain.h"

#include <QSocketNotifier>

// The desk follows the card: whatever another program (or the card itself) changed is taken over by the
// desk model, which the controls then show without writing anything back.

void TfrmMain::WatchCard() {
    const int descriptor = Ac97::ChangeDescriptor();
    if (descriptor < 0 || cardNotifier_ != nullptr) {
        return;
    }
    cardNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    cardNotifier_->setObjectName(QStringLiteral("cardNotifier"));
    connect(cardNotifier_, &QSocketNotifier::activated, this, &TfrmMain::cardChanged);
    desk_.FollowCard();
}

void TfrmMain::UnwatchCard() {
    delete cardNotifier_;
    cardNotifier_ = nullptr;
}

void TfrmMain::cardChanged() {
    Ac97::TakeChanges();
    desk_.FollowCard();
}

void TfrmMain::HoldControl(desk::Strip strip, Qt::MouseButton button) {
    // A change from the card does not move a fader or knob under the pointer.
    if (button == Qt::LeftButton) {
        desk_.HoldLevels(strip);
    }
}

void TfrmMain::ReleaseControl(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        desk_.ReleaseLevels();
    }
}
