#include "remote/ChangeStream.h"

#include "desk/ControlChanges.h"
#include "desk/Controls.h"
#include "desk/Desk.h"

#include <utility>

namespace remote {

ChangeStream::ChangeStream(const desk::Desk& desk, const desk::ControlChanges& changes, QObject* parent)
    : QObject(parent), desk_(desk) {
    toldLabels_ = Labels();
    connect(&changes, &desk::ControlChanges::controlChanged, this,
            [this](const desk::Control& control, int value) { batch_.insert(control.key, value); });
    connect(&changes, &desk::ControlChanges::changesEnded, this, [this] {
        const QJsonObject batch = std::exchange(batch_, {});
        emit changed(batch);
    });
    connect(&desk_, &desk::Desk::operationEnded, this, &ChangeStream::LabelsMayHaveChanged);
}

QJsonObject ChangeStream::Values() const {
    QJsonObject values;
    for (const desk::Control& control : desk::Controls()) {
        values.insert(control.key, control.Value(desk_.State()));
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

void ChangeStream::LabelsMayHaveChanged() {
    const QJsonObject labels = Labels();
    if (labels != toldLabels_) {
        toldLabels_ = labels;
        emit labelsChanged(labels);
    }
}

} // namespace remote
