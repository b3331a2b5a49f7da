#pragma once

#include "driver/MixerOwner.h"
#include "driver/SoundServer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class TfrmMain;

namespace platform {
struct Platform;
}

// The Card menu: the cards the desk can drive, the one in use checked, and "Orvalo Owns the Mixer".
// Choosing a card stores it as [Card] Device in Orvalo.INI and reopens the desk on it: the desk as it is
// is saved to Last.ovs from the card it leaves and put back into the card it comes to. The list is made
// afresh each time the menu opens, so it follows cards that come and go. "Orvalo Owns the Mixer" is there
// to choose where a PipeWire sound server shares the card (driver/MixerOwner.h).
namespace console {

struct CardEntry {
    std::string device; // what [Card] Device stores: "emulated", "hw:Live"
    QString text;       // "SB Live! Value [CT4832] (Live)"
};

class CardMenu : public QObject {
    Q_OBJECT

public:
    CardMenu(TfrmMain& window, platform::Platform& platform, QMenu* menu);

    // Seams: the cards there are (the emulated card and the kernel's AC97 cards), the sound server
    // beside a card, where the rule goes and the programs the choice runs.
    using CardLister = std::function<std::vector<CardEntry>()>;
    using ServerFinder = std::function<driver::SoundServer(std::optional<int> card)>;
    void SetForTesting(CardLister lister, ServerFinder finder, driver::MixerOwnerPlaces places,
                       driver::RunProgram run);

    QMenu* Menu() const { return menu_; }
    QAction* OwnsMixerAction() const { return ownsMixer_; }

    // Reopens the desk on `device`; false, with the desk back on the card it was on, when it cannot be
    // opened. The menu shows the outcome when it next opens.
    bool UseCard(const std::string& device);

private:
    void Rebuild();
    void OwnsMixerTriggered(bool on);
    std::optional<int> CardNumberInUse() const;

    TfrmMain& window_;
    platform::Platform& platform_;
    QMenu* menu_;
    QAction* ownsMixer_ = nullptr;
    QActionGroup* cards_ = nullptr;
    CardLister lister_;
    ServerFinder finder_;
    driver::MixerOwnerPlaces places_;
    driver::RunProgram run_;
};

// The emulated card and the AC97 cards the kernel knows, by their ids.
std::vector<CardEntry> CardsPresent();

} // namespace console
