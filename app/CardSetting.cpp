#include "app/CardSetting.h"

#include "driver/choice/CardChoice.h"
#include "platform/SettingsFile.h"
#include "snapshot/ProgramFiles.h"

namespace app {

std::string ChooseCard(QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments.at(i).toStdString());
    }
    const std::optional<std::string> option = driver::TakeDeviceOption(args);
    if (!option) {
        std::string configured = driver::ConfiguredDevice(
            snapshot::LocalPath(snapshot::ProgramFile(platform::settings::kFileName)));
        driver::UseCard(configured, true);
        return configured;
    }
    QStringList remaining{arguments.value(0)};
    for (const std::string& arg : args) {
        remaining.append(QString::fromStdString(arg));
    }
    arguments = remaining;
    driver::UseCard(*option);
    return *option;
}

} // namespace app
