#include "remote/DeskRemote.h"

#include "desk/Controls.h"
#include "desk/Desk.h"

#include <QCoreApplication>
#include <utility>
#include <variant>
#include <vector>

namespace remote {

namespace {

// The desk's own names for its controls, as its window gives them to assistive tools.
constexpr char kStripContext[] = "console::StripView";

constexpr const char* kLevelName = QT_TRANSLATE_NOOP("console::StripView", "%1 level");
constexpr const char* kPanName = QT_TRANSLATE_NOOP("console::StripView", "%1 pan");
constexpr const char* kMuteName = QT_TRANSLATE_NOOP("console::StripView", "%1 mute");
constexpr const char* kSoloName = QT_TRANSLATE_NOOP("console::StripView", "%1 solo");
constexpr const char* kRecordName = QT_TRANSLATE_NOOP("console::StripView", "%1 record");
constexpr const char* kBoostName = QT_TRANSLATE_NOOP("console::StripView", "%1 boost");

QString StripName(const char* name, desk::Strip strip) {
    return QCoreApplication::translate(kStripContext, name)
        .arg(QString::fromUtf8(desk::RowOf(strip).caption));
}

QString FeatureName(desk::Feature feature) {
    switch (feature) {
    case desk::Feature::Boost:
        return StripName(kBoostName, desk::Mic);
    case desk::Feature::MicSelect:
        return QCoreApplication::translate("desk::History", "Mic input");
    case desk::Feature::Loopback:
        return QCoreApplication::translate("console::StripView", "Emu In to Emu Out loopback");
    case desk::Feature::StereoMix:
        return QCoreApplication::translate("console::StripView", "Stereo mix record");
    case desk::Feature::MonoMix:
        return QCoreApplication::translate("console::StripView", "Mono mix record");
    case desk::Feature::ThreeDee:
        break;
    }
    return QCoreApplication::translate("desk::History", "3D mode");
}

// A JSON value as `--set` reads its text: a whole number as digits, true and false as 1 and 0, a text as
// it is; anything else as JSON writes it, which the control then refuses.
QString ValueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const auto whole = static_cast<qint64>(number);
        return double(whole) == number ? QString::number(whole) : QString::number(number);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::String:
        return value.toString();
    default:
        return value.isNull() ? QStringLiteral("null") : QStringLiteral("?");
    }
}

} // namespace

QString AccessibleName(const desk::Control& control) {
    switch (control.role) {
    case desk::Role::Volume:
        return StripName(kLevelName, control.strip);
    case desk::Role::Pan:
        return StripName(kPanName, control.strip);
    case desk::Role::Mute:
        return StripName(kMuteName, control.strip);
    case desk::Role::Solo:
        return StripName(kSoloName, control.strip);
    case desk::Role::Record:
        return StripName(kRecordName, control.strip);
    case desk::Role::Feature:
        break;
    }
    return FeatureName(control.feature);
}

DeskRemote::DeskRemote(desk::Desk& desk, const ChangeStream& stream, QString language,
                       std::function<void(const QList<Device>&)> devicesChanged)
    : desk_(desk), stream_(stream), language_(std::move(language)),
      devicesChanged_(std::move(devicesChanged)) {}

QJsonArray DeskRemote::Controls() const {
    QJsonArray controls;
    for (const desk::Control& control : desk::Controls()) {
        QJsonObject row{{QStringLiteral("key"), control.key},
                        {QStringLiteral("low"), control.low},
                        {QStringLiteral("high"), control.high},
                        {QStringLiteral("step"), control.step}};
        // A fader's level in dB at each step, for the page's value texts.
        if (control.Decibels(control.low)) {
            QJsonArray decibels;
            for (int value = control.low; value <= control.high; value += control.step) {
                decibels.append(*control.Decibels(value));
            }
            row.insert(QStringLiteral("decibels"), decibels);
        }
        controls.append(row);
    }
    return controls;
}

QJsonObject DeskRemote::Values() const {
    return stream_.Values();
}

QJsonObject DeskRemote::Labels() const {
    return stream_.Labels();
}

QJsonObject DeskRemote::Names() const {
    QJsonObject names;
    for (const desk::Control& control : desk::Controls()) {
        names.insert(control.key, AccessibleName(control));
    }
    return names;
}

QString DeskRemote::Language() const {
    return language_;
}

QString DeskRemote::Set(const QJsonObject& changes) {
    if (changes.isEmpty()) {
        return QCoreApplication::translate("remote::DeskRemote", "nothing to set");
    }
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (!desk::IsControlKey(change.key())) {
            return desk::UnknownControl(change.key());
        }
    }
    // Every value is judged before the first is set, so a refused request changes nothing; they are then
    // set in the desk's order of controls, whatever the order of the message.
    std::vector<std::pair<QString, desk::ParsedValue>> parsed;
    for (const desk::Control& control : desk::Controls()) {
        if (!changes.contains(control.key)) {
            continue;
        }
        const auto value = desk::ParseControlValue(control.key, ValueText(changes.value(control.key)));
        if (const auto* reason = std::get_if<QString>(&value)) {
            return *reason;
        }
        parsed.emplace_back(control.key, std::get<desk::ParsedValue>(value));
    }
    for (const auto& [key, value] : parsed) {
        desk::SetControl(desk_, key, value);
    }
    return {};
}

void DeskRemote::DevicesChanged(const QList<Device>& devices) {
    devicesChanged_(devices);
}

} // namespace remote
