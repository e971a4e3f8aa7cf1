#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Takes Qt's messages (qWarning and the like) in place of standard error for as long as it lives,
// so that a test can see what the program says; the handler before it is back when it goes.
class CapturedMessages {
public:
    CapturedMessages() : outer_(current_), previous_(qInstallMessageHandler(Capture)) {
        current_ = this;
    }
    ~CapturedMessages() {
        qInstallMessageHandler(previous_);
        current_ = outer_;
    }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<QString> warnings;

private:
    static void Capture(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) {
            current_->warnings.push_back(text);
        }
    }

    static inline CapturedMessages* current_ = nullptr;
    CapturedMessages* outer_;
    QtMessageHandler previous_;
};
