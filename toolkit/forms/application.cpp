#include "application.h"

#include <optional>

#include "accessibility.h"
#include "display_platform.h"
#include "font.h"
#include "sleep_precision.h"
#include "startup_messages.h"

namespace tk {

namespace {
Application* instance = nullptr;
QString title;
// Taken when the texts' language becomes the program's locale.
std::optional<QLocale> userLocale;
}  // namespace

// Qt turns the end of the desktop session into a Quit event, which by default would close every
// window in turn and so ask the game's question; it ends the program like a task-bar close instead.
class Application::QtApplication : public QApplication {
public:
    using QApplication::QApplication;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Quit) {
            Application::Terminate();
            return true;
        }
        return QApplication::event(event);
    }
};

Application::Application(int& argc, char** argv) {
    instance = this;
    {
        const startup::StartupMessages messages(argc > 0 ? argv[0] : nullptr);
        startup::ChooseDisplayPlatform();
        qt_ = std::make_unique<QtApplication>(argc, argv);
    }
    fonts_.ListFontsOnceConfigured();
    qt_->setQuitOnLastWindowClosed(false);
    startup::AskForMillisecondSleeps();
    InstallAccessibility();
    QApplication::setFont(ToQFont(Font{}));
    terminationRequests_ = std::make_unique<startup::TerminationRequests>(&Application::Terminate);
}

Application::~Application() {
    fonts_.Wait();  // Qt's font list is made through the application object
    terminationRequests_.reset();
    DestroyForms();
    qt_.reset();
    instance = nullptr;
}

const QString& Application::Title() {
    return title;
}

void Application::SetTitle(const QString& newTitle) {
    title = newTitle;
}

void Application::SetTextsLanguage(const QString& bcp47Name) {
    if (!userLocale) {
        userLocale = QLocale();
    }
    QLocale::setDefault(QLocale(bcp47Name));
}

QLocale Application::UserLocale() {
    return userLocale.value_or(QLocale());
}

void Application::SetIcon(const QIcon& icon) {
    QApplication::setWindowIcon(icon);
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> forms;
    for (const auto& form : forms_) {
        forms.push_back(form.get());
    }
    return forms;
}

void Application::DestroyForms() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

bool Application::IsMainForm(const Form& form) {
    return instance && instance->MainForm() == &form;
}

int Application::Run() {
    if (Form* main = MainForm()) {
        main->Show();
    }
    // The window's way to the screen overlaps the end of the fonts' preparation.
    fonts_.Wait();
    return QApplication::exec();
}

void Application::Terminate() {
    if (instance && instance->MainForm()) {
        instance->MainForm()->Close();
    }
}

void Application::EndEventLoop() {
    QCoreApplication::exit(0);
}

}  // namespace tk
