#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class Ac97;
class QSocketNotifier;

namespace desk {
class Desk;
}

namespace driver {
struct CardSummary;
}

namespace console {

// The card's run under the desk: opening the card the settings chose (or the emulated card standing in
// for it), and following the card's changes made by other programs, which the desk takes over without
// asking and without writing the card.
class CardRun : public QObject {
    Q_OBJECT

public:
    // `exitAfterStart`: a run that only sets the card, which nobody may be watching, never stands in.
    CardRun(Ac97& codec, desk::Desk& desk, bool exitAfterStart);
    ~CardRun() override;

    // Opens the card, or the emulated card in its stead; false when neither opens.
    bool Open();
    // The start opened the driver channel; else there is no desk to save at the close.
    bool Opened() const { return opened_; }

    void WatchCard();   // after the activation's restore: wakes on the card's change descriptor
    void UnwatchCard(); // before the channel closes
    void CardChanged();
    // Takes up a change the card made that the desk has not been woken for yet.
    void CatchUp();

    // The emulated card stands in for the card the settings file chose, which could not be opened at the
    // activation; Last.ovs is then left as that card left it, until a card is chosen in the Card menu.
    bool StandingIn() const { return standingInFor_.has_value(); }
    const std::optional<std::string>& StandingInFor() const { return standingInFor_; }
    // A card was chosen in the Card menu and opened.
    void EndStandIn() { standingInFor_.reset(); }

    // A card's title as the desk shows it: the emulated card's in the program's language.
    static QString CardTitle(const driver::CardSummary& card);

private:
    bool OpenStandIn();

    Ac97& codec_;
    desk::Desk& desk_;
    const bool exitAfterStart_;
    bool opened_ = false;
    std::optional<std::string> standingInFor_; // the stored card the emulated card stands in for
    QSocketNotifier* cardNotifier_ = nullptr;  // null while the desk does not follow the card
};

} // namespace console
