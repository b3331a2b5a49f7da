#include "app/FontConfigPreload.h"

#include <dlfcn.h>
#include <system_error>

namespace app {

namespace {

using FcInitFunction = int (*)();

// Qt's GUI library links fontconfig, so the library is in the process from the start; it is looked up
// rather than linked, which leaves the choice of font back end to Qt. Where Qt uses none, there is
// nothing to preload.
FcInitFunction fontconfigInit() {
    return reinterpret_cast<FcInitFunction>(::dlsym(RTLD_DEFAULT, "FcInit"));
}

} // namespace

FontConfigPreload::FontConfigPreload() {
    const FcInitFunction init = fontconfigInit();
    if (init == nullptr) {
        return;
    }
    try {
        loader_ = std::thread(init);
    } catch (const std::system_error&) {
        // No second thread to be had: Qt loads the configuration itself when it first needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (loader_.joinable()) {
        loader_.join();
    }
}

} // namespace app
