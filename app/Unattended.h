#pragma once

#include <QString>

// A run that nobody watches: on a platform without a screen anyone sees (Qt's offscreen platform, chosen
// for `EXIT` without any display), no box could ever be answered. Such a run writes its boxes to standard
// error, keeps that stream for its own lines and tells in its exit status whether any box was written.
namespace app {

// Whether the application's platform (QGuiApplication::platformName()) shows nothing to anyone.
bool NobodyWatches(const QString& platformName);

// Qt's own debug, info and warning messages are dropped, such as the offscreen platform's
// "This plugin does not support propagateSizeHints()": they mean nothing to the reader of a login log.
// Critical and fatal messages still reach standard error.
void KeepQtMessagesOffStandardError();

} // namespace app
