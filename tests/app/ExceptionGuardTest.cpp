#include "app/ExceptionGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A receiver whose handler fails on the first event and works on the next.
class FailingOnce : public QObject {
public:
    int handled = 0;

    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        if (handled++ == 0) {
            throw std::runtime_error("The card went away");
        }
        return true;
    }
};

TEST(ExceptionGuardTest, anExceptionFromAHandlerIsShownAndDeliveryGoesOn) {
    FailingOnce receiver;
    QStringList shown;
    const app::ExceptionDisplay display = [&shown](const QString& message) { shown.append(message); };
    const auto deliver = [&receiver] {
        QEvent event(QEvent::User);
        return QCoreApplication::instance()->notify(&receiver, &event);
    };

    EXPECT_FALSE(app::DeliverGuarded(deliver, display));
    EXPECT_EQ(shown, QStringList{"The card went away."});

    EXPECT_TRUE(app::DeliverGuarded(deliver, display));
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_EQ(shown.size(), 1);
}

TEST(ExceptionGuardTest, messagesEndWithOneFullStop) {
    EXPECT_EQ(app::ExceptionMessage(std::runtime_error("Disk full")), QLatin1String("Disk full."));
    EXPECT_EQ(app::ExceptionMessage(std::runtime_error("Disk full.")), QLatin1String("Disk full."));
    EXPECT_EQ(app::ExceptionMessage(std::runtime_error("")), QLatin1String("."));
}

TEST(ExceptionGuardTest, anExceptionOfAnotherKindIsShownToo) {
    QStringList shown;
    EXPECT_FALSE(
        app::DeliverGuarded([]() -> bool { throw 42; }, [&shown](const QString& m) { shown.append(m); }));
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
