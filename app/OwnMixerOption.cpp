#include "app/OwnMixerOption.h"

#include "console/MixerOwnerWords.h"
#include "driver/MixerOwner.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"

#include <QCoreApplication>

namespace app {
namespace {

void Line(std::ostream& stream, const QString& text) {
    stream << "orvalo: " << text.toLocal8Bit().constData() << '\n';
}

} // namespace

bool AsksOwnMixer(const QStringList& arguments) {
    return arguments.value(1).startsWith(QLatin1String(kOwnMixerOption));
}

int RunOwnMixerOption(const QStringList& arguments, const std::string& device, std::ostream& out,
                      std::ostream& err) {
    const QString value = arguments.value(1).mid(qsizetype(std::size(kOwnMixerOption)) - 1);
    if (value != QLatin1String("on") && value != QLatin1String("off")) {
        Line(err, QCoreApplication::translate("app::OwnMixerOption", "--own-mixer takes on or off"));
        return 2;
    }
    const std::optional<int> card = driver::CardNumber(driver::ResolveDevice(device));
    const driver::MixerOwnerAnswer answer =
        driver::SetMixerOwner(value == QLatin1String("on"), card, driver::FindSoundServer(card),
                              driver::SystemMixerOwnerPlaces(), driver::SystemRunProgram());
    Line(answer.Done() ? out : err, console::MixerOwnerSentence(answer));
    return answer.Done() ? 0 : 2;
}

} // namespace app
