#pragma once

#include "VelmoraRate/RateUniversalHTMLLoader.h"

#include <memory>

// Makes the loader of a page, given the page's raw value.
class RateLoadersFactory {
public:
    virtual ~RateLoadersFactory() = default;
    virtual std::shared_ptr<RateUniversalHTMLLoader> makeLoader(const QString& identifier) = 0;
};
