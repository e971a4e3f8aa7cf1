#include "font_preparation.h"

#include <QFontDatabase>
#include <QStringList>

#include "font_configuration.h"

namespace startup {

FontPreparation::FontPreparation() : work_(std::async(std::launch::async, ReadFontConfiguration)) {}

FontPreparation::~FontPreparation() {
    Wait();
}

void FontPreparation::ListFontsOnceConfigured() {
    // Qt's font database may be asked from any thread; the GUI thread's first text finds it full.
    work_ = std::async(std::launch::async, [configuration = std::move(work_)]() mutable {
        if (configuration.valid()) {
            configuration.wait();
        }
        QFontDatabase::families();
    });
}

void FontPreparation::Wait() {
    if (work_.valid()) {
        work_.wait();
    }
}

}  // namespace startup
