#pragma once

#include <QJsonObject>
#include <QObject>

namespace desk {
class ControlChanges;
class Desk;
struct Control;
} // namespace desk

// What changed on the desk, by control key, from every source (the window, the card, the surface, scripts,
// the remotes): at the end of each of the desk's operations, the controls whose values differ from what was
// last told, and the strip names when one changed. The web remote and the session bus both follow it.
namespace remote {

class ChangeStream : public QObject {
    Q_OBJECT

public:
    // The controls' changes as the desk reports them by key; the strip names as the desk holds them.
    ChangeStream(const desk::Desk& desk, const desk::ControlChanges& changes, QObject* parent = nullptr);

    // Every control's value now, {"Volume.Line": 24, ...}.
    QJsonObject Values() const;
    // Each strip's name, by the strip's key.
    QJsonObject Labels() const;

signals:
    void changed(const QJsonObject& values);
    void labelsChanged(const QJsonObject& labels);

private:
    void LabelsMayHaveChanged();

    const desk::Desk& desk_;
    QJsonObject batch_; // the controls of the operation under way
    QJsonObject toldLabels_;
};

} // namespace remote
