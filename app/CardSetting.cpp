#include "app/CardSetting.h"

#include "driver/CardChoice.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"

namespace app {

void ChooseCard(QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments.at(i).toStdString());
    }
    const std::optional<std::string> option = driver::TakeDeviceOption(args);
    if (!option) {
        driver::UseCard(driver::ConfiguredDevice(
            snapshot::LocalPath(snapshot::ProgramFile(snapshot::kSettingsFileName))));
        return;
    }
    QStringList remaining{arguments.value(0)};
    for (const std::string& arg : args) {
        remaining.append(QString::fromStdString(arg));
    }
    arguments = remaining;
    driver::UseCard(*option);
}

} // namespace app
