#include "console/CardRun.h"

#include "codec/Ac97.h"
#include "desk/Desk.h"
#include "driver/choice/CardChoice.h"

#include <QSocketNotifier>

namespace console {

CardRun::CardRun(Ac97& codec, desk::Desk& desk, bool exitAfterStart)
    : codec_(codec), desk_(desk), exitAfterStart_(exitAfterStart) {}

CardRun::~CardRun() {
    UnwatchCard();
}

QString CardRun::CardTitle(const driver::CardSummary& card) {
    // The emulated card's title is the program's own words, shown in its language; a real card's names the
    // card and its codec.
    if (card.title == driver::kEmulatedTitle) {
        return tr("emulated card");
    }
    return QString::fromStdString(card.title);
}

bool CardRun::Open() {
    opened_ = codec_.Open() || OpenStandIn();
    return opened_;
}

// A card that the settings file chose and that is gone (unplugged, its driver not loaded) would end every
// start with the box, and the Card menu, where another card is chosen, could never be reached. A start
// with the window then drives the emulated card for the run. The choice stays stored for the next start,
// and Last.ovs stays the last desk of that card: the emulated card is not the card it tells of. EXIT and
// scripts, which nobody may be watching, end as ever.
bool CardRun::OpenStandIn() {
    const std::optional<std::string> stored = driver::SettingsChoiceInUse();
    if (exitAfterStart_ || !stored || driver::ResolveDevice(*stored) == driver::kEmulatedDevice) {
        return false;
    }
    driver::UseCard(std::string(driver::kEmulatedDevice));
    if (!codec_.Open()) {
        driver::UseCard(*stored, true);
        return false;
    }
    standingInFor_ = stored;
    return true;
}

void CardRun::WatchCard() {
    const int descriptor = codec_.ChangeDescriptor();
    if (descriptor < 0 || cardNotifier_ != nullptr) {
        return;
    }
    cardNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    cardNotifier_->setObjectName(QStringLiteral("cardNotifier"));
    connect(cardNotifier_, &QSocketNotifier::activated, this, &CardRun::CardChanged);
    desk_.StartFollowing();
}

void CardRun::UnwatchCard() {
    delete cardNotifier_;
    cardNotifier_ = nullptr;
}

void CardRun::CardChanged() {
    desk_.FollowCard();
    if (codec_.ChangeDescriptor() < 0 && cardNotifier_ != nullptr) {
        // The card has gone away, and its descriptor would wake the desk for ever. The notifier may be the
        // sender of this call, so it goes once the call has returned.
        cardNotifier_->setEnabled(false);
        cardNotifier_->deleteLater();
        cardNotifier_ = nullptr;
    }
}

void CardRun::CatchUp() {
    if (cardNotifier_ != nullptr) {
        CardChanged();
    }
}

} // namespace console
