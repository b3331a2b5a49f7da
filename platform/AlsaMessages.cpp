#include "platform/AlsaMessages.h"

#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Every use of the card is on one thread, as alsa-lib's own handler assumes too.
std::string lastMessage;

void KeepMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int err, const char* format,
                 ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    lastMessage = text;
    if (err != 0) {
        lastMessage += std::string(": ") + snd_strerror(err);
    }
}

} // namespace

void KeepAlsaMessages() {
    snd_lib_error_set_handler(KeepMessage);
}

std::string TakeAlsaMessage() {
    return std::exchange(lastMessage, std::string());
}

} // namespace platform
