#include "screens/two_column_layout.h"

#include <algorithm>

#include "core/theme.h"

namespace snoopwick {

namespace {

constexpr qreal kLeadingParts = 3;
constexpr qreal kTrailingParts = 2;

}  // namespace

void TwoColumnLayout::setAvailableWidth(qreal width) {
    if (width == available_) return;
    available_ = width;
    emit changed();
}

void TwoColumnLayout::setMaxWidth(qreal width) {
    if (width == max_) return;
    max_ = width;
    emit changed();
}

qreal TwoColumnLayout::width() const {
    return std::max<qreal>(0, max_ > 0 ? std::min(available_, max_) : available_);
}

bool TwoColumnLayout::sideBySide() const {
    return available_ >= theme().lengths.twoColumnsFrom;
}

qreal TwoColumnLayout::gap() const {
    return theme().lengths.spacingXl;
}

qreal TwoColumnLayout::leadingWidth() const {
    if (!sideBySide()) return width();
    return (width() - gap()) * kLeadingParts / (kLeadingParts + kTrailingParts);
}

qreal TwoColumnLayout::trailingWidth() const {
    if (!sideBySide()) return width();
    return (width() - gap()) * kTrailingParts / (kLeadingParts + kTrailingParts);
}

}  // namespace snoopwick
