#include "app/ExceptionGuard.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace app {

QString ExceptionMessage(const std::exception& exception) {
    QString message = QString::fromLocal8Bit(exception.what());
    if (!message.endsWith(QLatin1Char('.'))) {
        message += QLatin1Char('.');
    }
    return message;
}

bool DeliverGuarded(const std::function<bool()>& deliver, const ExceptionDisplay& display) {
    try {
        return deliver();
    } catch (const std::exception& exception) {
        display(ExceptionMessage(exception));
    } catch (...) {
        display(QCoreApplication::translate("app::ExceptionGuard", "An unknown error occurred."));
    }
    return false;
}

void ShowExceptionBox(const QString& message) {
    // The message may name a file; it shows as written, never as markup.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvalo"), message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

GuardedApplication::GuardedApplication(int& argc, char** argv, ExceptionDisplay display)
    : QApplication(argc, argv), display_(std::move(display)) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, display_);
}

} // namespace app
