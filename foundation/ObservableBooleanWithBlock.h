#pragma once

#include "foundation/ObservableBoolean.h"

#include <functional>
#include <memory>

// Runs a function with the source's new value on each announcement of that source.
// Holds its source strongly; not called at creation.
class ObservableBooleanWithBlock : public ObservableBooleanListener,
                                   public std::enable_shared_from_this<ObservableBooleanWithBlock> {
    struct Private { };

public:
    using Block = std::function<void(bool)>;

    static std::shared_ptr<ObservableBooleanWithBlock> create(
        std::shared_ptr<ObservableBoolean> observableBoolean, Block block);
    ObservableBooleanWithBlock(Private, std::shared_ptr<ObservableBoolean> observableBoolean, Block block);
    ~ObservableBooleanWithBlock() override;

    const std::shared_ptr<ObservableBoolean>& observableBoolean() const { return m_observableBoolean; }
    // Only announcements of its own source run the function.
    void observableBooleanValueChanged(ObservableBoolean& sender) override;

private:
    Block m_block;
    std::shared_ptr<ObservableBoolean> m_observableBoolean;
};
