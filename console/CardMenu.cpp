#include "console/CardMenu.h"

#include "console/MixerOwnerWords.h"
#include "console/TfrmMain.h"
#include "driver/choice/CardChoice.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Platform.h"
#include "snapshot/ProgramFiles.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace console {
namespace {

// The device in use as the menu names it: a real card by its number, the emulated card by its name.
bool SameCard(const std::string& a, const std::string& b) {
    const std::optional<int> cardA = driver::CardNumber(a);
    return cardA ? cardA == driver::CardNumber(b) : a == b;
}

} // namespace

std::vector<CardEntry> CardsPresent() {
    std::vector<CardEntry> cards{{std::string(driver::kEmulatedDevice), CardMenu::tr("Emulated card")}};
    for (const driver::AlsaCardInfo& card : driver::ListAlsaCards()) {
        if (!driver::IsAc97Card(card)) {
            continue;
        }
        // By its id ("hw:Live"), which names the card whatever number it gets at the next boot.
        const std::string device = card.id.empty() ? card.device : "hw:" + card.id;
        const std::string shown = card.id.empty() ? card.device : card.id;
        cards.push_back({device, QString::fromStdString(card.name + " (" + shown + ")")});
    }
    return cards;
}

CardMenu::CardMenu(TfrmMain& window, platform::Platform& platform, QMenu* menu)
    : QObject(&window), window_(window), platform_(platform), menu_(menu), lister_(CardsPresent),
      finder_([](std::optional<int> card) { return driver::FindSoundServer(card); }),
      places_(driver::SystemMixerOwnerPlaces()), run_(driver::SystemRunProgram()) {
    menu_->setObjectName(QStringLiteral("Card1"));
    connect(menu_, &QMenu::aboutToShow, this, &CardMenu::Rebuild);
    Rebuild();
}

void CardMenu::SetForTesting(CardLister lister, ServerFinder finder, driver::MixerOwnerPlaces places,
                             driver::RunProgram run) {
    lister_ = std::move(lister);
    finder_ = std::move(finder);
    places_ = std::move(places);
    run_ = std::move(run);
    Rebuild();
}

std::optional<int> CardMenu::CardNumberInUse() const {
    return driver::CardNumber(driver::CardInUse().device);
}

void CardMenu::Rebuild() {
    menu_->clear();
    delete cards_;
    const std::string inUse = driver::CardInUse().device.empty() ? std::string(driver::kEmulatedDevice)
                                                                 : driver::CardInUse().device;
    cards_ = new QActionGroup(menu_);
    for (const CardEntry& card : lister_()) {
        QAction* action = menu_->addAction(card.text);
        action->setCheckable(true);
        action->setChecked(SameCard(card.device, inUse));
        cards_->addAction(action);
        connect(action, &QAction::triggered, this, [this, device = card.device] { UseCard(device); });
    }
    menu_->addSeparator();
    ownsMixer_ = menu_->addAction(tr("Orvalo &Owns the Mixer"));
    ownsMixer_->setObjectName(QStringLiteral("OwnsMixer1"));
    ownsMixer_->setCheckable(true);
    const std::optional<int> card = CardNumberInUse();
    const std::optional<std::string> busPath = card ? driver::CardBusPath(*card, places_) : std::nullopt;
    ownsMixer_->setChecked(busPath && driver::OwnsMixer(*busPath, places_));
    ownsMixer_->setEnabled(driver::MixerOwnerChoice(finder_(card)) || ownsMixer_->isChecked());
    connect(ownsMixer_, &QAction::triggered, this, &CardMenu::OwnsMixerTriggered);
}

void CardMenu::OwnsMixerTriggered(bool on) {
    // Every box goes through the window, so that an end arriving while one is open waits for it and nothing
    // carries on into a desk that has closed.
    if (on) {
        auto answer = platform::MessageBox::Answer::No;
        const bool running = window_.RunBox([this, &answer] {
            answer = platform_.messageBox.Show(
                &window_,
                tr("WARNING: Orvalo will own the card's mixer: the desktop's volume becomes a software gain "
                   "in front of the card, and the desk alone sets the codec. WirePlumber restarts to apply "
                   "it. Continue?"),
                snapshot::kBoxCaption, platform::MessageBox::Buttons::YesNoDefaultNo);
        });
        if (!running || answer != platform::MessageBox::Answer::Yes) {
            ownsMixer_->setChecked(false);
            return;
        }
    }
    const std::optional<int> card = CardNumberInUse();
    const QString text = MixerOwnerBoxText(driver::SetMixerOwner(on, card, finder_(card), places_, run_));
    if (!window_.RunBox([this, &text] {
            platform_.messageBox.Show(&window_, text, snapshot::kBoxCaption,
                                      platform::MessageBox::Buttons::Ok);
        })) {
        return;
    }
    Rebuild();
}

bool CardMenu::UseCard(const std::string& device) {
    const driver::CardSummary leaving = driver::CardInUse();
    const std::string previous =
        leaving.device.empty() ? std::string(driver::kEmulatedDevice) : leaving.device;
    // The emulated card chosen while it stands in for a card that is gone becomes the card chosen.
    if (SameCard(device, previous) && !window_.session().Card().StandingIn()) {
        return true;
    }
    return window_.session().UseCard(device);
}

} // namespace console
