#include "startup_messages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace startup {

namespace {

struct Message {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};

std::mutex mutex;
QtMessageHandler previous = nullptr;
std::string programName;
std::vector<Message> held;

const char* Text(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// Qt's warnings name the cause ("could not connect to display :9"); its fatal message only
// says that no platform plugin could be loaded, so it stands in only when nothing came before.
[[noreturn]] void FailInOneLine(const QString& fatal) {
    QStringList reasons;
    for (const Message& message : held) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reasons.append(message.text);
        }
    }
    if (reasons.isEmpty()) {
        reasons.append(fatal);
    }
    const QString reason = reasons.join(QStringLiteral("; ")).simplified();
    std::fprintf(stderr, "%s: cannot connect to the window system: %s\n", programName.c_str(),
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing of the program exists yet that could be ended more gently.
    std::_Exit(EXIT_FAILURE);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(mutex);
    if (type == QtFatalMsg) {
        FailInOneLine(text);
    }
    held.push_back({type, context.file ? context.file : "",
                    context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
}

}  // namespace

StartupMessages::StartupMessages(const char* programPath) {
    const std::lock_guard lock(mutex);
    programName =
        programPath ? std::filesystem::path(programPath).filename().string() : std::string();
    previous = qInstallMessageHandler(Hold);
}

StartupMessages::~StartupMessages() {
    const std::lock_guard lock(mutex);
    qInstallMessageHandler(previous);
    for (const Message& message : held) {
        const QMessageLogContext context(Text(message.file), message.line, Text(message.function),
                                         Text(message.category));
        previous(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace startup
