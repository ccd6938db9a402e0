#pragma once

// How the root helper ends: its exit status, which the program reads when the helper is gone.
enum class RootHelperStatus : int {
    // The program closed the connection.
    Closed = 0,
    // Started without a valid PKEXEC_UID, not through pkexec.
    NoCaller = 2,
    // A request out of form.
    Malformed = 3,
    // An answer could not be written.
    AnswerFailed = 4,
    // No request came for the idle time; a request sent meanwhile was never read.
    Idle = 5,
    // Its connection is not a socket of the program that started it, for the user pkexec named.
    NotTheCaller = 6,
    // Its capabilities could not be narrowed to those removing needs.
    Privileges = 7,
};
