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
        m_script->windows.push_back(window);
        m_checkbox.setChecked(m_script->tickSuppression);
        if (completionHandler)
            completionHandler(m_script->response);
    }
    int runModal() override
    {
        ++m_script->modalRuns;
        m_checkbox.setChecked(m_script->tickSuppression);
        return m_script->response;
    }

private:
    std::shared_ptr<Script> m_script;
    mutable QCheckBox m_checkbox;
};
