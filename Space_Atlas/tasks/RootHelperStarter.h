#pragma once

class QProcess;

// Sets up the process that runs the root helper with root's rights: pkexec in the application,
// the helper started directly (or a refusal) in the tests. A start that ends with status 126 or
// 127 was refused or cancelled at the prompt.
class RootHelperStarter {
public:
    virtual ~RootHelperStarter() = default;
    // Sets the program, arguments and environment of `process`; called once per start. Its
    // standard input is the helper's connection (RootHelperConnection).
    virtual void prepare(QProcess& process) = 0;
};
