#pragma once

#include <QSize>
#include <QString>

#include <optional>

// One rate page's current content: the page file, its window size and the show-rule script
// beside it. Each read asks the content afresh.
class RateUniversalHTMLLoader {
public:
    virtual ~RateUniversalHTMLLoader() = default;
    virtual std::optional<QString> pathToHTML() const = 0;
    virtual QSize htmlSize() const = 0;
    virtual std::optional<QString> pathToJS() const = 0;
    // The raw value of the page it serves ("in", "cm", "rt" or "rt_four").
    virtual QString typeIdentifier() const = 0;
};
