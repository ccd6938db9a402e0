#pragma once

#include <memory>

class VLSelectionInfoPresenterImpl;
struct VLSelectionInfoUIConfigurator;

// The selection footer with this application's styles, size text and count limit.
class VLSelectionInfoPresenterImplFactory {
public:
    VLSelectionInfoPresenterImplFactory() = delete;

    static std::shared_ptr<VLSelectionInfoPresenterImpl> generateSelectionInfoPresenter();
    static VLSelectionInfoUIConfigurator configurator();
};
