/*
 * Builds the shared theme on the first call, from its default member values.
 */
#include "core/theme.h"

namespace snoopwick {

const Theme& theme() {
    static const Theme instance;
    return instance;
}

}  // namespace snoopwick
