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
constexpr char kHistoryContext[] = "desk::History";

struct Role {
    const char* function;
    const char* name;
};
constexpr Role kStripRoles[] = {
    {"Volume", QT_TRANSLATE_NOOP("console::StripView", "%1 level")},
    {"Pan", QT_TRANSLATE_NOOP("console::StripView", "%1 pan")},
    {"Mute", QT_TRANSLATE_NOOP("console::StripView", "%1 mute")},
    {"Solo", QT_TRANSLATE_NOOP("console::StripView", "%1 solo")},
    {"Record", QT_TRANSLATE_NOOP("console::StripView", "%1 record")},
};

struct FeatureName {
    const char* key;
    const char* context;
    const char* name;
};
constexpr FeatureName kFeatureNames[] = {
    {"MicSelect", kHistoryContext, QT_TRANSLATE_NOOP("desk::History", "Mic input")},
    {"Loopback", kStripContext, QT_TRANSLATE_NOOP("console::StripView", "Emu In to Emu Out loopback")},
    {"Stereo", kStripContext, QT_TRANSLATE_NOOP("console::StripView", "Stereo mix record")},
    {"Mono", kStripContext, QT_TRANSLATE_NOOP("console::StripView", "Mono mix record")},
    {"3D", kHistoryContext, QT_TRANSLATE_NOOP("desk::History", "3D mode")},
};

QString Caption(const QString& stripKey) {
    for (const desk::StripRow& row : desk::Strips) {
        if (stripKey == QLatin1String(row.key)) {
            return QString::fromUtf8(row.caption);
        }
    }
    return stripKey;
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

std::pair<int, int> RangeOf(const QString& key) {
    if (key.startsWith(QLatin1String("Volume."))) {
        for (const desk::StripRow& row : desk::Strips) {
            if (key.mid(7) == QLatin1String(row.key)) {
                return {0, row.maxLevel};
            }
        }
    }
    if (key.startsWith(QLatin1String("Pan."))) {
        const int top = desk::PanOfFrame(desk::FrameCount - 1);
        return {-top, top};
    }
    if (key == QLatin1String("3D")) {
        return {0, 3};
    }
    return {0, 1};
}

} // namespace

QString AccessibleName(const QString& key) {
    if (key == QLatin1String("Boost")) {
        return QCoreApplication::translate(kStripContext, "%1 boost").arg(Caption(QStringLiteral("Mic")));
    }
    for (const FeatureName& feature : kFeatureNames) {
        if (key == QLatin1String(feature.key)) {
            return QCoreApplication::translate(feature.context, feature.name);
        }
    }
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    for (const Role& role : kStripRoles) {
        if (key.left(dot) == QLatin1String(role.function)) {
            return QCoreApplication::translate(kStripContext, role.name).arg(Caption(key.mid(dot + 1)));
        }
    }
    return key;
}

DeskRemote::DeskRemote(desk::Desk& desk, const ChangeStream& stream, QString language,
                       std::function<void(const QList<Device>&)> devicesChanged)
    : desk_(desk), stream_(stream), language_(std::move(language)),
      devicesChanged_(std::move(devicesChanged)) {}

QJsonArray DeskRemote::Controls() const {
    QJsonArray controls;
    for (const QString& key : desk::ControlKeys()) {
        const auto [low, high] = RangeOf(key);
        controls.append(QJsonObject{
            {QStringLiteral("key"), key}, {QStringLiteral("low"), low}, {QStringLiteral("high"), high}});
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
    for (const QString& key : desk::ControlKeys()) {
        names.insert(key, AccessibleName(key));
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
    for (const QString& key : desk::ControlKeys()) {
        if (!changes.contains(key)) {
            continue;
        }
        const auto value = desk::ParseControlValue(key, ValueText(changes.value(key)));
        if (const auto* reason = std::get_if<QString>(&value)) {
            return *reason;
        }
        parsed.emplace_back(key, std::get<desk::ParsedValue>(value));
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
