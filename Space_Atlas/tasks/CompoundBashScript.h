#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QList>

#include <memory>

// Several scripts joined into one text, each part under a "# script N " header, built one
// after another. It needs administrator rights as soon as one part does.
class CompoundBashScript : public BashScript {
public:
    void append(std::shared_ptr<const BashScript> script);
    void removeAll();
    bool isEmpty() const { return m_scripts.isEmpty(); }

    bool requireAdminPrivileges() const override { return m_requireAdminPrivileges; }
    void setRequireAdminPrivileges(bool value) { m_requireAdminPrivileges = value; }
    bool allowBackgroundBuild() const override { return true; }
    // Waits for each part's text in turn. A part built on the main queue is built directly when
    // this runs on the main thread, so the wait can never block the thread it waits for.
    QString buildScript() const override;
    bool runsOnThisSystem() const override;

private:
    QList<std::shared_ptr<const BashScript>> m_scripts;
    bool m_requireAdminPrivileges = false;
};
