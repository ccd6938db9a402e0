#pragma once

#include "Space_Atlas/promotion/AbstractNewsManager.h"

#include <QString>
#include <QUrl>

#include <optional>

// The news manager. It fetches no feed, so it never has fresh news; asked to show, it
// shows the plain news window.
class VLNewsManager : public AbstractNewsManager {
public:
    // newsType: 3 inside the maker's suite, 1 otherwise.
    VLNewsManager(
        QString groupBundleId, std::optional<QUrl> xmlUrl, int newsType, QString subID, bool blockSuperNews);

    const QString& groupBundleId() const { return m_groupBundleId; }
    const std::optional<QUrl>& xmlUrl() const { return m_xmlUrl; }
    int newsType() const { return m_newsType; }
    const QString& subID() const { return m_subID; }
    bool blockSuperNews() const { return m_blockSuperNews; }

    bool hasFreshNews() const override { return false; }
    int autoshowType() const override { return 0; }
    // Shows the news only when the delegate allows it.
    void showAutomatically() override;
    void showWindowAutomatically() override;
    void showAtPosition(QPoint position, QPointF anchor) override;

private:
    QString m_groupBundleId;
    std::optional<QUrl> m_xmlUrl;
    int m_newsType;
    QString m_subID;
    bool m_blockSuperNews;
};
