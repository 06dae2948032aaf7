#include "app/page_returns.h"

namespace snoopwick {

void PageReturns::opened(QObject* page, bool still, QObject* opener, const QJSValue& whenClosed) {
    if (!page) return;
    open_.insert(page, {still, opener, whenClosed});
    // A page that leaves another way (the whole stack cleared) takes its entry with it.
    connect(page, &QObject::destroyed, this, [this, page] { open_.remove(page); });
}

bool PageReturns::closing(QObject* page) {
    const auto entry = open_.constFind(page);
    if (entry == open_.cend()) {
        closing_.reset();
        return false;
    }
    closing_ = *entry;
    open_.erase(entry);
    disconnect(page, &QObject::destroyed, this, nullptr);
    return closing_->still;
}

void PageReturns::closed(const QJSValue& result) {
    if (!closing_) return;
    // Taken out first: the opener may close or open pages from its function.
    const Entry entry = std::move(*closing_);
    closing_.reset();
    if (entry.opener && entry.whenClosed.isCallable()) entry.whenClosed.call({result});
}

}  // namespace snoopwick
