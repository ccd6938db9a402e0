#pragma once

#include <QPoint>
#include <QPointF>

#include <memory>

class AbstractNewsManager;

// Asked before news appear on their own; told when they were shown.
class VLNewsManagerDelegate {
public:
    virtual ~VLNewsManagerDelegate() = default;
    virtual bool canNewsBeAutoShown(AbstractNewsManager& manager) = 0;
    virtual void newsWereShown(AbstractNewsManager& manager) = 0;
};

// What the application uses of a news manager.
class AbstractNewsManager {
public:
    virtual ~AbstractNewsManager() = default;

    void setDelegate(std::weak_ptr<VLNewsManagerDelegate> delegate) { m_delegate = std::move(delegate); }
    std::shared_ptr<VLNewsManagerDelegate> delegate() const { return m_delegate.lock(); }

    virtual bool hasFreshNews() const = 0;
    // Only type 1 lets the caller allow an automatic showing.
    virtual int autoshowType() const = 0;
    virtual void showAutomatically() = 0;
    virtual void showWindowAutomatically() = 0;
    virtual void showAtPosition(QPoint position, QPointF anchor) = 0;

private:
    std::weak_ptr<VLNewsManagerDelegate> m_delegate;
};
