#pragma once

#include <QString>

#include <memory>

class RateUniversalHTMLLoader;

// Told of every "app://" action of a shown page: the text after "app://", as written.
class RateHTMLPresenterListener {
public:
    virtual ~RateHTMLPresenterListener() = default;
    virtual void onPageAction(const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader)
        = 0;
};
