#pragma once

#include "VelmoraRate/RateDataDecompressor.h"
#include "VelmoraRate/RateLoadersFactory.h"
#include "VelmoraRate/WindowIdentifier.h"

#include <QList>
#include <QString>

#include <memory>

class QWidget;

// What the application supplies to the rate manager.
class RateManagerFactory : public RateLoadersFactory {
public:
    // The page shown when the rule says yes; its loader also holds the rule.
    virtual WindowIdentifier initialWindowIdentifier() const = 0;
    // The pages whose loaders start fetching when the manager is made.
    virtual QList<WindowIdentifier> preloadedWindowIdentifiers() const = 0;
    virtual std::shared_ptr<RateDataDecompressor> decompressor() const = 0;
    // The folder of the usage logs.
    virtual QString privateAnalyticsDirectory() const = 0;
    // The window a page hangs on when no other is known.
    virtual QWidget* mainWindow() const = 0;
};
