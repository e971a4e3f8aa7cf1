#pragma once

#include <QApplication>
#include <QLocale>
#include <QString>
#include <memory>
#include <vector>

#include "font_preparation.h"
#include "form.h"
#include "termination_requests.h"

namespace tk {

// The program: its title, its forms and the event loop. The first form created is the main
// form; the program runs until the main form closes, never because the last window was hidden.
// SIGTERM, SIGINT and the end of the desktop session close the main form, like the close
// command of a task-bar entry, and nothing else is asked.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Set before the forms are created: borderless forms show it in the task bar.
    static const QString& Title();
    void SetTitle(const QString& title);
    void SetIcon(const QIcon& icon);
    // Set before the forms are created, like the title: the language their texts are written in.
    // It becomes the program's locale, which screen readers are told as every window's and every
    // text's, whatever the user's own.
    void SetTextsLanguage(const QString& bcp47Name);
    // The user's own locale, in which the toolkit's own words (the confirmation's) are said.
    static QLocale UserLocale();

    template <class F>
    F* CreateForm() {
        auto form = std::make_unique<F>();
        F* created = form.get();
        forms_.push_back(std::move(form));
        return created;
    }
    // Read by tests alone: the order the forms were made in shows nowhere on screen.
    std::vector<Form*> Forms() const;
    // Destroys the forms, the last created first, as the program does when it ends; tests make a
    // fresh set of windows after it, wired to a game of their own.
    void DestroyForms();
    static bool IsMainForm(const Form& form);

    // Shows the main form and runs the event loop until it closes; returns the exit status.
    int Run();
    // The close command of the program's task-bar entry.
    static void Terminate();
    static void EndEventLoop();

private:
    class QtApplication;

    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    std::unique_ptr<QtApplication> qt_;
    // Started before Qt connects to the display, done before the main form's first paint.
    startup::FontPreparation fonts_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::unique_ptr<startup::TerminationRequests> terminationRequests_;
};

}  // namespace tk
