#pragma once

#include <QString>

#include "application.h"

// Gives the program another title for as long as it lives; the title before it is back when it
// goes, so no later test sees it.
class ScopedApplicationTitle {
public:
    ScopedApplicationTitle(tk::Application& application, const QString& title)
        : application_(application), previous_(tk::Application::Title()) {
        application_.SetTitle(title);
    }
    ~ScopedApplicationTitle() { application_.SetTitle(previous_); }
    ScopedApplicationTitle(const ScopedApplicationTitle&) = delete;
    ScopedApplicationTitle& operator=(const ScopedApplicationTitle&) = delete;

private:
    tk::Application& application_;
    QString previous_;
};
