/*
 * Holds a link and its description as given at construction; url() always contains a value here,
 * even an empty QUrl.
 */
#pragma once

#include "foundation/gui/DescribedLink.h"

class DescribedLinkImp : public DescribedLink {
public:
    DescribedLinkImp(QUrl url, QString description)
        : m_url(std::move(url))
        , m_description(std::move(description))
    {
    }

    std::optional<QUrl> url() const override { return m_url; }
    QString description() const override { return m_description; }

private:
    QUrl m_url;
    QString m_description;
};
