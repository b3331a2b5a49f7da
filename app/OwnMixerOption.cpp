#include "app/OwnMixerOption.h"

#include "driver/MixerOwner.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"

namespace app {

std::optional<int> RunOwnMixerOption(const QStringList& arguments, const std::string& device,
                                     std::ostream& out, std::ostream& err) {
    const QString first = arguments.value(1);
    if (!first.startsWith(QLatin1String(kOwnMixerOption))) {
        return std::nullopt;
    }
    const QString value = first.mid(qsizetype(std::size(kOwnMixerOption)) - 1);
    if (value != QLatin1String("on") && value != QLatin1String("off")) {
        err << "orvalo: --own-mixer takes on or off\n";
        return 2;
    }
    const std::optional<int> card = driver::CardNumber(driver::ResolveDevice(device));
    const driver::MixerOwnerAnswer answer =
        driver::SetMixerOwner(value == QLatin1String("on"), card, driver::FindSoundServer(card),
                              driver::SystemMixerOwnerPlaces(), driver::SystemRunProgram());
    (answer.done ? out : err) << "orvalo: " << answer.message << '\n';
    return answer.done ? 0 : 2;
}

} // namespace app
