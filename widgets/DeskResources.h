#pragma once

namespace widgets {

// The desk's font and icons are compiled into the program as Qt resources. The resource object lives in a
// static library, so the linker keeps it only when something calls this first; every loader does.
void ensureDeskResources();

} // namespace widgets
