#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// An exception that escapes an event handler is shown to the user and the program goes on, as it does
// when the error happens outside a handler during start-up.
namespace app {

using ExceptionDisplay = std::function<void(const QString& message)>;

// The text shown for an exception: its message, with a full stop added when it does not end with one.
QString ExceptionMessage(const std::exception& exception);

// Runs `deliver`; an exception it throws goes to `display` and the result is false.
bool DeliverGuarded(const std::function<bool()>& deliver, const ExceptionDisplay& display);

// The program's display: a box with the error icon and the caption "Orvalo".
void ShowExceptionBox(const QString& message);

// The application object whose event delivery is guarded.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv, ExceptionDisplay display);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ExceptionDisplay display_;
};

} // namespace app
