// Form life: the show handler, close commands that hide or are cancelled, modal showing, the
// confirmation box, titles and centring.
#include "form.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "application.h"
#include "captured_messages.h"
#include "confirm_dialog.h"
#include "modal_answers.h"
#include "pacing.h"
#include "recording_pacer.h"
#include "scoped_application_title.h"
#include "screen.h"
#include "test_application.h"
#include "timer.h"
#include "user_input.h"

namespace {

TEST(Form, ShowHandlerRunsBeforeTheFormAppearsAndOnlyWhenItWasHidden) {
    tk::Form form(tk::Border::None);
    std::vector<bool> visibleDuringShow;
    form.OnShow = [&] { visibleDuringShow.push_back(form.Visible()); };
    form.Show();
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(visibleDuringShow, (std::vector<bool>{false, false}));
    EXPECT_TRUE(form.Visible());
}

TEST(Form, CloseHandlerChoosesBetweenHidingAndCancelling) {
    for (tk::CloseAction action : {tk::CloseAction::Hide, tk::CloseAction::Cancel}) {
        tk::Form form(tk::Border::Single);
        int asked = 0;
        form.OnClose = [&](tk::CloseAction& chosen) {
            ++asked;
            chosen = action;
        };
        form.Show();
        form.Close();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(form.Visible(), action == tk::CloseAction::Cancel);
    }
}

// A closed form is only hidden: showing it again reuses its native window instead of asking the
// window system for a new one, whether the program or the window's close button closed it.
TEST(Form, CloseKeepsTheNativeWindow) {
    tk::Form form(tk::Border::Single);
    form.Show();
    const WId native = form.winId();
    form.Close();
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_EQ(form.winId(), native) << "closed by the program";
    form.windowHandle()->close();
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_EQ(form.winId(), native) << "closed through the window system";
}

TEST(Form, ShowModalWaitsForTheCloseWhileTimersTick) {
    tk::Form other(tk::Border::None);
    other.Show();
    tk::Form modal(tk::Border::Single);
    tk::Timer timer(5);
    int ticks = 0;
    bool otherBlocked = false;
    timer.OnTimer = [&] {
        ++ticks;
        otherBlocked = QApplication::activeModalWidget() == &modal;
        if (ticks == 5) {
            modal.Close();
        }
    };
    modal.ShowModal();
    EXPECT_EQ(ticks, 5) << "the modal loop returned only after the close";
    EXPECT_TRUE(otherBlocked);
    EXPECT_FALSE(modal.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// While a form waits for the window system to put it on screen, timers that fall due do not tick;
// each ticks once after the wait, as if the program had been busy all along. The form is never
// mapped, so the wait lasts its whole limit: Windows' precise timers fall due on a thread of the
// system's, which a loaded machine may not run at all during a wait of a few milliseconds.
TEST(Form, ShowOnScreenHoldsTimerTicksBackAndDeliversEachTimersOnceAfterwards) {
    tk::Form form(tk::Border::None);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    const CapturedMessages messages;  // that the form was not mapped is another test's business
    tk::Timer timers[2] = {tk::Timer(1), tk::Timer(2)};
    bool waiting = false;
    int ticksWhileWaiting = 0;
    int ticksAfterwards[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        timers[i].OnTimer = [&, i] { ++(waiting ? ticksWhileWaiting : ticksAfterwards[i]); };
    }

    waiting = true;
    form.ShowOnScreen();
    waiting = false;
    for (tk::Timer& timer : timers) {
        timer.SetInterval(0);  // from now on only a held tick can come
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(ticksWhileWaiting, 0);
    EXPECT_EQ(ticksAfterwards[0], 1);
    EXPECT_EQ(ticksAfterwards[1], 1);
}

// A form the window system does not map is painted all the same once the wait is over, and the
// program says so; a mapped one is painted without a word.
TEST(Form, ShowOnScreenSaysWhenItPaintsAFormNotMapped) {
    for (const bool mapped : {true, false}) {
        SCOPED_TRACE(mapped ? "mapped" : "not mapped");
        tk::Form form(tk::Border::None);
        form.setObjectName("Waited");
        // Qt then creates the native window but never asks the window system to map it.
        form.setAttribute(Qt::WA_DontShowOnScreen, !mapped);
        RecordingPacer pacer;
        const tk::ScopedPacer scopedPacer(pacer);
        const CapturedMessages messages;

        form.ShowOnScreen();

        EXPECT_EQ(pacer.Count(RecordingPacer::Step::Repaint), 1);
        if (mapped) {
            EXPECT_TRUE(messages.warnings.empty());
        } else {
            ASSERT_EQ(messages.warnings.size(), 1u);
            EXPECT_TRUE(messages.warnings[0].startsWith("Waited is painted before"))
                << messages.warnings[0].toStdString();
        }
    }
}

TEST(Form, BorderlessFormsShowTheProgramTitleFramedOnesTheirCaption) {
    const ScopedApplicationTitle title(TestApplication(), "Квадрелька 2.01");
    tk::Form borderless(tk::Border::None);
    tk::Form framed(tk::Border::Single);
    borderless.SetCaption("Победа!");
    framed.SetCaption("Об Авторе...");
    EXPECT_EQ(borderless.windowTitle(), "Квадрелька 2.01");
    EXPECT_EQ(borderless.Caption(), "Победа!");
    EXPECT_EQ(framed.windowTitle(), "Об Авторе...");
}

TEST(Form, CentreOnScreenTruncatesTheHalves) {
    tk::Form form(tk::Border::None);
    form.SetClientSize(393, 487);
    tk::CentreOnScreen(form);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.Left(), screen.left() + (screen.width() - 393) / 2);
    EXPECT_EQ(form.Top(), screen.top() + (screen.height() - 487) / 2);
}

struct ConfirmCase {
    Answer answer;
    bool expected;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) {
    *out << "answer " << static_cast<int>(c.answer);
}

// The box in a given language, whatever the machine's: Qt's words follow the default locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_;
};

class ConfirmBox : public testing::TestWithParam<ConfirmCase> {
protected:
    const ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Under a Russian locale the toolkit's words are Russian, Qt's from Qt's own translation.
TEST(ConfirmBoxInRussian, SpeaksTheUsersLanguage) {
    const ScopedLocale russian{QLocale(QLocale::Russian, QLocale::Russia)};
    tk::Form owner(tk::Border::Single);
    owner.Show();
    QString title;
    QStringList buttons;
    AnswerNextModalBox(Answer::No, [&](QWidget& box) {
        auto& messageBox = static_cast<QMessageBox&>(box);
        title = messageBox.windowTitle();
        for (QMessageBox::StandardButton part : {QMessageBox::Yes, QMessageBox::No}) {
            buttons.push_back(messageBox.button(part)->text().remove('&'));
        }
    });
    EXPECT_FALSE(tk::Confirm("Вы уверены?", owner));
    EXPECT_EQ(title, "Подтверждение");
    EXPECT_EQ(buttons, QStringList({"Да", "Нет"})) << "is qt6-translations-l10n installed?";
}

// A screen reader reads an alert's message from the labels in it that take no focus: the question
// is such a label, not a piece of selectable text.
TEST(ConfirmBoxForAScreenReader, TheQuestionIsTheAlertsPlainText) {
    tk::Form owner(tk::Border::Single);
    owner.Show();
    QAccessible::Role boxRole = QAccessible::NoRole;
    int questions = 0;
    AnswerNextModalBox(Answer::No, [&](QWidget& box) {
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        boxRole = alert->role();
        for (int index = 0; index < alert->childCount(); ++index) {
            QAccessibleInterface* child = alert->child(index);
            if (child->text(QAccessible::Name) == "Вы уверены?") {
                ++questions;
                EXPECT_EQ(child->role(), QAccessible::StaticText);
                EXPECT_FALSE(child->state().focusable);
            }
        }
    });
    tk::Confirm("Вы уверены?", owner);
    EXPECT_EQ(boxRole, QAccessible::AlertMessage);
    EXPECT_EQ(questions, 1);
}

TEST_P(ConfirmBox, OnlyYesConfirms) {
    tk::Form owner(tk::Border::Single);
    owner.Show();
    QString title, text, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QPoint centre;
    const QWindow* parent = nullptr;
    AnswerNextModalBox(GetParam().answer, [&](QWidget& box) {
        auto& messageBox = static_cast<QMessageBox&>(box);
        title = messageBox.windowTitle();
        text = messageBox.text();
        icon = messageBox.icon();
        defaultButton = messageBox.defaultButton()->text();
        centre = messageBox.frameGeometry().center();
        parent = messageBox.windowHandle()->transientParent();
    });
    EXPECT_EQ(tk::Confirm("Вы уверены?", owner), GetParam().expected);
    EXPECT_EQ(parent, owner.windowHandle());
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(text, "Вы уверены?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(defaultButton, "&Yes");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint screenCentre = screen.topLeft() + QPoint(screen.width() / 2, screen.height() / 2);
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBox,
                         testing::Values(ConfirmCase{Answer::Yes, true},
                                         ConfirmCase{Answer::No, false},
                                         ConfirmCase{Answer::Enter, true},
                                         ConfirmCase{Answer::Escape, false},
                                         ConfirmCase{Answer::CloseBox, false}));

}  // namespace
