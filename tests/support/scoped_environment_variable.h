#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable, or removes it for a null value, for as long as it lives; the
// variable is back as it was when it goes, so no later test sees the change.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const char* value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        Set(value ? QByteArray(value) : QByteArray(), value != nullptr);
    }
    ~ScopedEnvironmentVariable() { Set(previous_, wasSet_); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    void Set(const QByteArray& value, bool set) {
        if (set) {
            qputenv(name_, value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};
