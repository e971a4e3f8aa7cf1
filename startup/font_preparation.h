#pragma once

#include <future>

namespace startup {

// Makes the fonts ready for the first frame's texts on a thread of its own, while the GUI thread
// connects to the display and makes the windows. Left to the first text, the work would happen
// on the GUI thread just before the first frame: fontconfig parsing dozens of XML files of the
// system's configuration, then Qt listing the system's fonts.
class FontPreparation {
public:
    // Starts reading the font configuration; needs no application object.
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Once the configuration is read, Qt lists the system's fonts on the same thread; call when
    // the application object exists, which the list needs, and call Wait() before it goes.
    void ListFontsOnceConfigured();
    // Returns when what was started is done.
    void Wait();

private:
    std::future<void> work_;
};

}  // namespace startup
