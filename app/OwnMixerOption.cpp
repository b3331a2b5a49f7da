#include "app/OwnMixerOption.h"

#include "app/OneLine.h"
#include "console/MixerOwnerWords.h"
#include "driver/MixerOwner.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"

#include <QCoreApplication>

namespace app {
namespace {

void Line(std::ostream& stream, const QString& text) {
    stream << "orvalo: " << OneLine(text).toLocal8Bit().constData() << '\n';
}

} // namespace

bool AsksOwnMixer(const QStringList& arguments) {
    const QString first = arguments.value(1);
    return first == QLatin1String(kOwnMixerName) ||
           first.startsWith(QLatin1String(kOwnMixerName) + QLatin1Char('='));
}

int RunOwnMixerOption(const QStringList& arguments, const std::string& device, std::ostream& out,
                      std::ostream& err) {
    // The value attached (--own-mixer=on) or as the next argument (--own-mixer on).
    const QString first = arguments.value(1);
    const QString value = first == QLatin1String(kOwnMixerName)
                              ? arguments.value(2)
                              : first.mid(qsizetype(std::size(kOwnMixerName)));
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
