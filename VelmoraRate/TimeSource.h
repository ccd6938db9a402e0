#pragma once

#include <QDateTime>

// Where the logs take the time of an event from (seconds since 1970).
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual double timeIntervalSince1970() const = 0;
};

// The system clock.
class RealTimeSource : public TimeSource {
public:
    double timeIntervalSince1970() const override
    {
        return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
};
