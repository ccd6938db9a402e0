#pragma once

#include "VLCommonCocoaControls/VLAlert.h"

#include <QCheckBox>

#include <memory>
#include <vector>

// An alert that shows nothing: it records what it was asked to show and answers at once
// with the response (and checkbox state) its script gives.
class AnsweringAlert : public VLAlert {
public:
    struct Script {
        int response = VLAlert::firstButtonReturn;
        bool tickSuppression = false;
        // Every alert made so far, in order.
        std::vector<std::shared_ptr<AnsweringAlert>> shown;
        std::vector<QWidget*> windows;
        int modalRuns = 0;
    };

    explicit AnsweringAlert(std::shared_ptr<Script> script)
        : VLAlert(nullptr)
        , m_script(std::move(script))
    {
    }

    static std::function<std::shared_ptr<VLAlert>()> factory(const std::shared_ptr<Script>& script)
    {
        return [script]() -> std::shared_ptr<VLAlert> {
            auto alert = std::make_shared<AnsweringAlert>(script);
            script->shown.push_back(alert);
            return alert;
        };
    }

    QAbstractButton* suppressionButton() const override { return &m_checkbox; }
    void beginSheetModalForWindow(QWidget* window, CompletionHandler completionHandler) override
    {
        const std::shared_ptr<Script> script = m_script.lock();
        if (!script)
            return;
        script->windows.push_back(window);
        m_checkbox.setChecked(script->tickSuppression);
        if (completionHandler)
            completionHandler(script->response);
    }
    int runModal() override
    {
        const std::shared_ptr<Script> script = m_script.lock();
        if (!script)
            return VLAlert::firstButtonReturn;
        ++script->modalRuns;
        m_checkbox.setChecked(script->tickSuppression);
        return script->response;
    }

private:
    // Held weakly: the script lists every alert it made, so a strong link would keep both alive.
    std::weak_ptr<Script> m_script;
    mutable QCheckBox m_checkbox;
};
