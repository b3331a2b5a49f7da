#include "remote/ChangeStream.h"

#include "desk/Controls.h"
#include "desk/Desk.h"

namespace remote {

ChangeStream::ChangeStream(const desk::Desk& desk, QObject* parent) : QObject(parent), desk_(desk) {
    told_ = Values();
    toldLabels_ = Labels();
    connect(&desk_, &desk::Desk::operationEnded, this, &ChangeStream::OperationEnded);
}

QJsonObject ChangeStream::Values() const {
    QJsonObject values;
    for (const QString& key : desk::ControlKeys()) {
        values.insert(key, desk::ControlValue(desk_.State(), key));
    }
    return values;
}

QJsonObject ChangeStream::Labels() const {
    QJsonObject labels;
    for (const desk::StripRow& row : desk::Strips) {
        labels.insert(QLatin1String(row.key), desk_.State().strips[row.strip].label);
    }
    return labels;
}

void ChangeStream::OperationEnded() {
    const QJsonObject now = Values();
    QJsonObject news;
    for (auto value = now.begin(); value != now.end(); ++value) {
        if (told_.value(value.key()) != value.value()) {
            news.insert(value.key(), value.value());
        }
    }
    told_ = now;
    if (!news.isEmpty()) {
        emit changed(news);
    }
    const QJsonObject labels = Labels();
    if (labels != toldLabels_) {
        toldLabels_ = labels;
        emit labelsChanged(labels);
    }
}

} // namespace remote
