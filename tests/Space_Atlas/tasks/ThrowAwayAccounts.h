#pragma once

#include <QString>

// Two accounts made for one test with useradd, each with a home folder of its own (mode 0700):
// the caller the root helper acts for and another user. They go again, homes included, when
// the fixture does, also when the test fails.
class ThrowAwayAccounts {
public:
    struct Account {
        QString name;
        uint uid = 0;
        uint gid = 0;
        QString home;
    };

    ThrowAwayAccounts();
    ~ThrowAwayAccounts();
    ThrowAwayAccounts(const ThrowAwayAccounts&) = delete;
    ThrowAwayAccounts& operator=(const ThrowAwayAccounts&) = delete;

    // Empty when both accounts exist; else why not (the test then skips).
    QString failure() const { return m_failure; }

    Account caller;
    Account other;

private:
    bool make(Account& account, const QString& name);

    QString m_failure;
};
