#include "console/MixerOwnerWords.h"

#include <QCoreApplication>

namespace console {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Whole sentences for the translators, never a clause joined to a clause: the words around the bus path
// and the restart's outcome may stand in another order in another language.
QString Applied(const driver::MixerOwnerAnswer& answer, bool restarted) {
    const QString busPath = FromStd(answer.busPath);
    if (answer.outcome == driver::MixerOwnerOutcome::Owned) {
        return (restarted
                    ? QCoreApplication::translate("console::MixerOwner",
                                                  "Orvalo owns the mixer of %1; WirePlumber restarted")
                    : QCoreApplication::translate("console::MixerOwner",
                                                  "Orvalo owns the mixer of %1; the next login applies it"))
            .arg(busPath);
    }
    return (restarted ? QCoreApplication::translate(
                            "console::MixerOwner",
                            "the sound server owns the mixer of %1 again; WirePlumber restarted")
                      : QCoreApplication::translate(
                            "console::MixerOwner",
                            "the sound server owns the mixer of %1 again; the next login applies it"))
        .arg(busPath);
}

} // namespace

QString MixerOwnerSentence(const driver::MixerOwnerAnswer& answer) {
    using enum driver::MixerOwnerOutcome;
    switch (answer.outcome) {
    case Owned:
    case GivenBack:
        return Applied(answer, answer.applied == driver::RuleApplied::WirePlumberRestarted);
    case AlreadyGivenBack:
        return QCoreApplication::translate("console::MixerOwner",
                                           "the sound server already owns the mixer of %1")
            .arg(FromStd(answer.busPath));
    case NotAKernelCard:
        return QCoreApplication::translate(
            "console::MixerOwner",
            "the card is not a kernel sound card, so no sound server shares its mixer; nothing was changed");
    case PulseAudio:
        return QCoreApplication::translate(
            "console::MixerOwner",
            "PulseAudio has no per-card rule that leaves the mixer to Orvalo; nothing was changed");
    case NoBusPath:
        return QCoreApplication::translate(
            "console::MixerOwner",
            "the card's bus path is unknown, so no rule can name it; nothing was changed");
    case NoWirePlumber:
        return QCoreApplication::translate("console::MixerOwner",
                                           "WirePlumber was not found; nothing was changed");
    case NotWritten:
        return QCoreApplication::translate("console::MixerOwner",
                                           "WirePlumber's rule could not be written to %1")
            .arg(FromStd(answer.file));
    case NotRemoved:
        return QCoreApplication::translate("console::MixerOwner",
                                           "Orvalo's WirePlumber rule could not be removed: %1")
            .arg(FromStd(answer.error));
    }
    return {};
}

QString MixerOwnerBoxText(const driver::MixerOwnerAnswer& answer) {
    QString sentence = MixerOwnerSentence(answer);
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
    }
    return answer.Done() ? sentence + QLatin1Char('.')
                         : QCoreApplication::translate("console::MixerOwner", "ERROR: %1?").arg(sentence);
}

} // namespace console
