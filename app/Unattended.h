#pragma once

#include <QString>

// A run that nobody watches: on a platform without a screen anyone sees (Qt's offscreen platform, chosen
// for `EXIT` without any display), no box could ever be answered. Such a run writes its boxes to standard
// error, keeps that stream for its own lines and tells in its exit status whether any box was written.
namespace app {

// Whether the Qt platform the run asks for (QT_QPA_PLATFORM: a name, then options after a colon) shows
// nothing to anyone. Known before the application starts, so Qt's notices while it starts stay quiet too.
bool NobodyWatches(const QString& platformRequest);

// Qt's own debug, info and warning messages are dropped, such as the offscreen platform's
// "This plugin does not support propagateSizeHints()": they mean nothing to the reader of a login log.
// Critical and fatal messages still reach standard error.
void KeepQtMessagesOffStandardError();

} // namespace app
