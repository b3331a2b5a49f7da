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
    if (Ac97::ChangeDescriptor() < 0) {
        // The card has gone away, and its descriptor would wake the desk for ever. The notifier is the
        // sender of this call, so it goes once the call has returned.
        cardNotifier_->setEnabled(false);
        cardNotifier_->deleteLater();
        cardNotifier_ = nullptr;
    }
    desk_.FollowCard();
}
