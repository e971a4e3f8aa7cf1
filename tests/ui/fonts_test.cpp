// Every text is drawn in Liberation Sans, Arial's metric twin, which the windows' faces are
// mapped onto, and stays in it, since no other font stands in for a missing character: one that
// the face lacks would show as an empty box.
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>

#include "Unit2.h"
#include "font.h"
#include "game_driver.h"
#include "label.h"
#include "program_windows.h"
#include "recording_pacer.h"
#include "status_bar.h"
#include "test_application.h"

namespace {

using FontsTest = ProgramWindows;

void ExpectCovered(const QFont& font, const QString& text, const QString& where) {
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans")) << where.toStdString();
    const QFontMetrics metrics(font);
    for (const QChar character : text) {
        EXPECT_TRUE(metrics.inFont(character))
            << where.toStdString() << ": U+" << std::hex << int(character.unicode()) << " in \""
            << text.toStdString() << "\" is not in " << QFontInfo(font).family().toStdString();
    }
}

TEST_F(FontsTest, EveryTextOfEveryWindowIsInLiberationSansWhichCoversIt) {
    RecordingPacer pacer;
    tk::ScopedPacer scopedPacer(pacer);
    Form2->Show();
    StartGameFromMenu(0);  // a game fills the status bar: banner, clock and moves
    int texts = 0;
    for (tk::Form* form : TestApplication().Forms()) {
        // Neither class declares its own meta-object, so the children are told apart by type.
        for (const QWidget* child : form->findChildren<QWidget*>()) {
            if (const auto* label = dynamic_cast<const tk::Label*>(child)) {
                ExpectCovered(tk::ToQFont(label->TextFont()), label->Caption(),
                              label->objectName());
                ++texts;
            } else if (const auto* bar = dynamic_cast<const tk::StatusBar*>(child)) {
                for (int panel = 0; panel < bar->PanelCount(); ++panel) {
                    ExpectCovered(bar->font(), bar->PanelText(panel), QStringLiteral("status bar"));
                    ++texts;
                }
            }
        }
    }
    EXPECT_GT(texts, 20);  // the menu, game, progress, result and About texts were found
}

}  // namespace
