#pragma once

#include "Space_Atlas/scan/SelectionAvailabilityType.h"

#include <QString>

#include <optional>

class ListsCollection;

// What a list cell shows in place of its checkbox for an item that may not be collected,
// and the popover its information button opens.
class SelectionInfoButton {
public:
    // The button's images for the normal, hover and pressed states.
    enum class State { normal, hover, pressed };
    struct Images {
        QString normal;
        QString hover;
        QString pressed;
        const QString& forState(State state) const
        {
            return state == State::pressed ? pressed : state == State::hover ? hover : normal;
        }
        bool operator==(const Images&) const = default;
    };
    struct Popover {
        QString message;
        // Hidden items: an action button that opens the General page of the preferences.
        bool offersPreferences = false;
        bool operator==(const Popover&) const = default;
    };

    SelectionInfoButton() = delete;

    // Null for an available item (the checkbox is shown).
    static std::optional<Images> imagesFor(SelectionAvailabilityType availability);
    // None when the item is available or the lock has no explaining text.
    static std::optional<Popover> popoverFor(
        SelectionAvailabilityType availability, const ListsCollection* collection);
};
