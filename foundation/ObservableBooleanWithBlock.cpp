/*
 * Subscribes to one source and passes its current value to a stored function whenever that source
 * announces. The source holds its listeners weakly, so the caller must keep the returned pointer
 * for the calls to go on.
 */
#include "foundation/ObservableBooleanWithBlock.h"

std::shared_ptr<ObservableBooleanWithBlock> ObservableBooleanWithBlock::create(
    std::shared_ptr<ObservableBoolean> observableBoolean, Block block)
{
    auto withBlock = std::make_shared<ObservableBooleanWithBlock>(
        Private {}, std::move(observableBoolean), std::move(block));
    withBlock->m_observableBoolean->addWithListener(withBlock);
    return withBlock;
}

ObservableBooleanWithBlock::ObservableBooleanWithBlock(
    Private, std::shared_ptr<ObservableBoolean> observableBoolean, Block block)
    : m_block(std::move(block))
    , m_observableBoolean(std::move(observableBoolean))
{
}

ObservableBooleanWithBlock::~ObservableBooleanWithBlock()
{
    m_observableBoolean->removeWithListener(this);
}

void ObservableBooleanWithBlock::observableBooleanValueChanged(ObservableBoolean& sender)
{
    // Compared by address, so an announcement from another observable is ignored.
    if (&sender == m_observableBoolean.get())
        m_block(m_observableBoolean->value());
}
