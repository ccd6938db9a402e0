#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform {

// Tells when the mount table of this process changes: the kernel marks
// /proc/self/mountinfo with POLLPRI after every mount and unmount.
class MountWatcher : public QObject {
    Q_OBJECT
public:
    explicit MountWatcher(QObject* parent = nullptr, QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"));
    ~MountWatcher() override;
    bool isWatching() const { return m_fd >= 0; }

Q_SIGNALS:
    void mountsChanged();

private:
    void onPriority();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
