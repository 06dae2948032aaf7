/*
 * Computes column widths on demand from three inputs. Nothing derived is stored, so each setter
 * only has to store a changed value and emit changed().
 */
#include "screens/two_column_layout.h"

#include <algorithm>

#include "core/theme.h"

namespace snoopwick {

namespace {

constexpr qreal kLeadingParts = 3;
constexpr qreal kTrailingParts = 2;
// A scene is 16:9.
constexpr qreal kSceneAspect = 16.0 / 9.0;

}  // namespace

void TwoColumnLayout::setAvailableWidth(qreal width) {
    if (width == available_) return;
    available_ = width;
    emit changed();
}

void TwoColumnLayout::setAvailableHeight(qreal height) {
    if (height == availableHeight_) return;
    availableHeight_ = height;
    emit changed();
}

void TwoColumnLayout::setMaxWidth(qreal width) {
    if (width == max_) return;
    max_ = width;
    emit changed();
}

qreal TwoColumnLayout::width() const {
    // A limit of 0 means no limit, and a negative width becomes 0.
    return std::max<qreal>(0, max_ > 0 ? std::min(available_, max_) : available_);
}

bool TwoColumnLayout::sideBySide() const {
    if (available_ >= theme().lengths.twoColumnsFrom) return true;
    // A page 800 wide makes a scene 450 high, so a height of 800 counts as short because 450
    // exceeds 400.
    const bool shortWindow = availableHeight_ > 0 && width() / kSceneAspect > availableHeight_ / 2;
    return shortWindow && available_ >= theme().lengths.shortWindowTwoColumnsFrom;
}

qreal TwoColumnLayout::gap() const {
    return theme().lengths.spacingXl;
}

qreal TwoColumnLayout::leadingWidth() const {
    if (!sideBySide()) return width();
    const qreal parts = (width() - gap()) * kLeadingParts / (kLeadingParts + kTrailingParts);
    // With a width of 1020 and a gap of 20, the scene's share is 600; a height of 270 cuts it to
    // 480, leaving 520 for the text.
    return availableHeight_ > 0 ? std::min(parts, availableHeight_ * kSceneAspect) : parts;
}

qreal TwoColumnLayout::trailingWidth() const {
    if (!sideBySide()) return width();
    return width() - gap() - leadingWidth();
}

}  // namespace snoopwick
