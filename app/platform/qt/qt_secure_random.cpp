/*
 * Each call draws a fresh 32-bit value from the system generator; no seed or state is kept here.
 */
#include "platform/qt/qt_secure_random.h"

#include <QRandomGenerator>

namespace snoopwick {

std::uint32_t QtSecureRandom::nextUint32() {
    return QRandomGenerator::system()->generate();
}

}  // namespace snoopwick
