#pragma once

#include <QStringList>
#include <QWidget>

class AttributedTextLabel;

// The Disk Access tab's content: whether the folders that hold the user's files can be
// read. Its state is fixed when it is made; a new answer needs a new view.
class GrantAccessView : public QWidget {
    Q_OBJECT
public:
    // `unreadableFolders` empty: the readable state; else the folders, one per line.
    GrantAccessView(const QString& appName, QStringList unreadableFolders, QWidget* parent = nullptr);

    bool isReadable() const { return m_unreadableFolders.isEmpty(); }
    const QStringList& unreadableFolders() const { return m_unreadableFolders; }
    AttributedTextLabel* titleField() const { return m_titleField; }
    AttributedTextLabel* descriptionField() const { return m_descriptionField; }

private:
    QStringList m_unreadableFolders;
    AttributedTextLabel* m_titleField;
    AttributedTextLabel* m_descriptionField;
};
