#include "Space_Atlas/browser/SelectionInfoButton.h"

#include "Space_Atlas/browser/ListsCollection.h"

std::optional<SelectionInfoButton::Images> SelectionInfoButton::imagesFor(
    SelectionAvailabilityType availability)
{
    const std::optional<SelectionLockReason>& reason = availability.lockReason();
    if (!reason)
        return std::nullopt;
    // An unreadable folder shows an empty box that cannot be ticked, as a hidden item does.
    if (availability.isHiddenLock() || reason->kind == SelectionLockReason::Kind::inaccessible) {
        const QString image = QStringLiteral("box_empty_background");
        return Images { image, image, image };
    }
    // A special item shares the look of an item inside a collected folder.
    if (reason->kind == SelectionLockReason::Kind::topSelected
        || reason->kind == SelectionLockReason::Kind::specialSystemItem) {
        const QString image = QStringLiteral("parent_selected_icon");
        return Images { image, image, image };
    }
    const QString base = QStringLiteral("btn_info");
    return Images { base, base + QStringLiteral("_hover"), base + QStringLiteral("_click") };
}

std::optional<SelectionInfoButton::Popover> SelectionInfoButton::popoverFor(
    SelectionAvailabilityType availability, const ListsCollection* collection)
{
    if (availability.isSelectable() || !collection)
        return std::nullopt;
    const std::optional<QString> message = collection->lockMessage(availability);
    if (!message)
        return std::nullopt;
    return Popover { *message, availability.isHiddenLock() };
}
