#include "snapshot/LabelText.h"

#include "platform/Text.h"

namespace snapshot {

std::string LabelForFile(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toStdString();
}

QString LabelFromFile(const std::string& stored) {
    return QString::fromStdString(platform::CutUtf8(platform::DecodeStoredText(stored), kMaxLabelBytes));
}

} // namespace snapshot
