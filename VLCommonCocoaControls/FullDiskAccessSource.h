#pragma once

// Answers whether the application may read every protected place. Holders ask again each
// time they need the answer: it may change while they live.
class FullDiskAccessSource {
public:
    virtual ~FullDiskAccessSource() = default;
    virtual bool fullDiskAccessGranted() const = 0;
};
