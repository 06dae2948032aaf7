#include <shellscalingapi.h>
#include <windows.h>

#include "engine/engine.h"

namespace snoopwick::engine {

unsigned monitorDpi(NativeMonitor monitor) {
    UINT dpiX = USER_DEFAULT_SCREEN_DPI;
    UINT dpiY = USER_DEFAULT_SCREEN_DPI;
    // The effective DPI includes the user's scale setting; it is what windows are sized by.
    if (FAILED(GetDpiForMonitor(reinterpret_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX,
                                &dpiY))) {
        return USER_DEFAULT_SCREEN_DPI;
    }
    return dpiX;
}

}  // namespace snoopwick::engine
