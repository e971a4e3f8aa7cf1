#pragma once

namespace startup {

// What Qt says while it connects to the window system is held back until the connection is known to
// work. A connection that fails (an unknown QT_QPA_PLATFORM, a display that does not answer) ends
// in Qt's fatal message, its list of plugins and an abort with a core dump; here it ends instead in
// one line that gives Qt's reasons, and exit status 1. A connection that works lets every held
// message out as Qt gave it. The handler sees every failure Qt itself detects, wherever the
// platform was named (environment, -platform, a fallback list); a check made beforehand would have
// to repeat Qt's choice and could still miss a display that does not answer.
// Lives for as long as Qt connects to the window system.
class StartupMessages {
public:
    explicit StartupMessages(const char* programPath);
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;
};

}  // namespace startup
