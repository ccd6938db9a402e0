#pragma once

#include "Space_Atlas/app/PreferencesViewProtocol.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// The Disk Access tab: hosts the grant-access view, which tells whether every protected
// folder can be listed. That content answers once, when it is made, so the page makes a new one whenever
// the answer may have changed: when its tab is shown and when the application becomes
// active again.
class PreferencesGrantAccessView : public QWidget, public PreferencesViewProtocol {
public:
    using ContentFactory = std::function<std::unique_ptr<QWidget>()>;

    // Content from GrantAccessFactory without a factory.
    explicit PreferencesGrantAccessView(QWidget* parent = nullptr, ContentFactory factory = {});

    void loadDefaultInformation() override { }
    void updateData() override { reloadContent(); }
    void refresh() { reloadContent(); }
    // Replaces the content with a new one that fills the page.
    void reloadContent();

    QWidget* contentVC() const { return m_contentVC; }

private:
    ContentFactory m_factory;
    QPointer<QWidget> m_contentVC;
};
